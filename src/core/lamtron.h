#ifndef LAMTRON_H
#define LAMTRON_H

// x rounded to n decimals, halves upward (toward plus infinity, negatives too):
// floor(x * 10^n + 0.5) / 10^n.
double lamTron(double x, unsigned int n);

#endif
