#ifndef PONTO_H
#define PONTO_H

#include <QString>
#include <cstdint>

// One geographic point: x is the longitude and y the latitude, in decimal degrees.
// Lists of it carry the vertices of routes and polygon areas between the map, the
// registers and the service requests.
class ponto
{
public:
    // Longitude, then latitude; both texts empty and raio 0.
    ponto(double x, double y);
    // Copies take every member.

    QString descricao;      // name of a route vertex as the route requests send it
    double x = 0.0;         // longitude, east positive
    double y = 0.0;         // latitude, north positive
    uint32_t raio = 0;      // radius in metres of a route vertex
    QString complemento;    // carried along by copies; never sent
};

#endif // PONTO_H
