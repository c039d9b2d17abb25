#include "map/ponto.h"

ponto::ponto(double x, double y) : x(x), y(y) {}
