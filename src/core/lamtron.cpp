/*
 * Scales, floors, scales back: 1.25 to one decimal gives floor(13.0) / 10 = 1.3.
 */
#include "lamtron.h"

#include <cmath>

double lamTron(double x, unsigned int n)
{
    const double p = std::pow(10.0, double(n));
    return std::floor(x * p + 0.5) / p;
}
