#ifndef ROTOGRAMA_H
#define ROTOGRAMA_H

// Records of the spoken route guidance as the service sends them: layouts and messages
// by id, the groups of a layout, their links to points and areas, custom phrases and
// the embark state of a layout.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <cstdint>

using MapIntStr = QMap<int, QString>;

struct grupoRotograma
{
    QString nome;
    uint32_t idLayout = 0;
    uint32_t id = 0;
    uint32_t velEntradaSeco = 0;     // km/h on entering, dry road
    uint32_t velEntradaChuva = 0;    // km/h on entering, rain
    uint32_t velSaidaChuva = 0;
    uint32_t velSaidaSeco = 0;
    uint8_t restaurarConfPadrao = 0;
    uint32_t tempoAtivar = 0;        // seconds inside before the new limit applies
    uint32_t audioEntrar = 0;        // 0: none
    uint32_t audioSair = 0;
    uint32_t limiteVelocidadeEntrada = 0;
    uint32_t limiteVelocidadeSaida = 0;
    uint8_t regra = 0;
    QList<uint32_t> pontos;
    QList<uint32_t> areas;
};

using GruposRotograma = QMap<uint32_t, grupoRotograma>;

// Link of a group to one point ('P') or area ('A').
struct RelacaoGrupoPontoArea
{
    uint32_t idGrupo = 0;
    char tipo = 0;
    QString tipoArea;                // "YMR", "AREA" or "CIRCULAR"
    uint32_t idItem = 0;
};

struct stFrase
{
    int id = 0;
    QString status;
    QString titulo;
    QString frase;
};

struct rotogramaEmbarque
{
    QString texto1;
    QString texto2;
    uint32_t valor1 = 0;
    uint32_t valor2 = 0;
    uint32_t valor3 = 0;
    uint32_t valor4 = 0;
};

Q_DECLARE_METATYPE(grupoRotograma)
Q_DECLARE_METATYPE(RelacaoGrupoPontoArea)
Q_DECLARE_METATYPE(stFrase)
Q_DECLARE_METATYPE(rotogramaEmbarque)

#endif // ROTOGRAMA_H
