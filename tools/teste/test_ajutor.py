"""The tests' way of running an outside tool: a failure says what the tool
itself said."""
import unittest

import ajutor


class OutsideTool(unittest.TestCase):
    def test_its_output(self):
        self.assertEqual(ajutor.ruleaza('sh', '-c', 'printf ok; echo note >&2'), b'ok')
        self.assertEqual(ajutor.ruleaza('printf', 'ok', text=True), 'ok')

    def test_a_failure_shows_its_status_and_stderr(self):
        for cum in [{}, {'text': True}]:
            with self.subTest(**cum), self.assertRaises(AssertionError) as e:
                ajutor.ruleaza('sh', '-c', 'echo out; echo "convert: no decode delegate" >&2; exit 3', **cum)
            self.assertIn("sh -c 'echo out; echo \"convert: no decode delegate\" >&2; exit 3' exited with status 3: "
                          'convert: no decode delegate', str(e.exception))

    def test_a_silent_failure_says_so(self):
        with self.assertRaises(AssertionError) as e:
            ajutor.ruleaza('false')
        self.assertEqual(str(e.exception), 'false exited with status 1: (nothing on stderr)')


if __name__ == '__main__':
    unittest.main()
