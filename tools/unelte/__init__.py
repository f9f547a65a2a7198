"""Readers and colour maths shared by the art tools (make-assets,
check-assets, web-date)."""
