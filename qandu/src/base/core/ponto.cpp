#include "core/ponto.h"

ponto::ponto(double x, double y) : x(x), y(y) {}
