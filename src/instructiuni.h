// The instructions page (instructiuni.cpp).
#ifndef INSTRUCTIUNI_H
#define INSTRUCTIUNI_H

// The instructions page, until Back.
void instr();

#endif
