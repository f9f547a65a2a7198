// Monotonic time and the median of a set of measurements.
#ifndef CEAS_H
#define CEAS_H

#include <time.h>

#include <algorithm>
#include <vector>

inline double acum_ns()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

#endif
