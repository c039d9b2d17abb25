#ifndef TESTSERVICE_CADASTROS_H
#define TESTSERVICE_CADASTROS_H

// Registers of the customer that the service keeps beside the fleet: alert rules of
// every family with their vehicles, routes with points, polygon areas with vertices,
// point groups and their layouts, Ymr areas, groups and layouts, circular areas, the
// spoken route guidance and the embedded routes. Made from the fleet on first use;
// inserts, updates and deletes change them.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include "anexos.h"

namespace testservice {

struct Frota;

struct Cadastros
{
    struct Regra
    {
        quint8 familia = 1;          // 1 generic, 2 Qb900, 4, 7, 8, 9, 10
        QString evento;
        QString acao;
        QString login;
        QString fuso;
        QVector<quint32> veiculos;
    };
    struct Rota
    {
        QString nome;
        quint32 raio = 0;
        quint16 veiculos = 0;
        QString login;
        QVector<PontoRota> pontos;
    };
    struct Area
    {
        QString nome;
        QString login;
        QString data;
        quint32 regra = 0;
        quint32 classe = 0;
        QVector<VerticeArea> vertices;
    };
    struct Grupo
    {
        QString nome;
        quint8 alvo = 0;
        QVector<quint32> itens;      // point or Ymr area ids
    };
    struct Layout
    {
        QString nome;
        QVector<QPair<quint32, quint16>> itens;   // point or area id, group number
    };
    struct AreaYmr
    {
        QString nome;
        QString descricao;
        double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
        QString login;
        QString data;
        quint32 regra = 0;
        quint32 classe = 0;
    };
    struct Circular
    {
        QString nome;
        QString descricao;
        QString latitude;            // numbers as text, '.' decimal point
        QString longitude;
        QString raio;
        QString login;
        QString data;
        quint32 regra = 0;
        quint32 classe = 0;
    };
    struct RotaEmbarcada
    {
        QByteArray nome;             // 8-bit bytes as sent
        quint32 tolerancia = 0;
        quint8 reacao = 0;
        quint8 disponivel = 1;
        quint32 cliente = 0;
        quint32 gerenciadora = 0;
    };

    static Cadastros gerar(const Frota& f);
    quint32 novoId() { return ++ultimoId; }

    QMap<quint32, Regra> regras;
    QMap<quint32, Rota> rotas;
    QMap<quint32, Area> areas;
    QMap<quint32, Grupo> gruposPontos;
    QString configGruposPontos;
    QMap<quint32, Layout> layoutsPontos;
    QMap<quint32, AreaYmr> areasYmr;
    QMap<quint32, Grupo> gruposYmr;
    QString configGruposYmr;
    QMap<quint32, Layout> layoutsYmr;
    QVector<QPair<quint32, QString>> pontosEmbarcadosYmr;   // id on the wire (four bytes), name
    QMap<quint32, Circular> circulares;
    quint32 areaMinima = 2500;
    QMap<quint32, QString> layoutsRotograma;                // names in UTF-8 on the wire
    QMap<quint32, QVector<quint32>> gruposRotograma;        // group id -> layout id and 11 values
    QMap<quint32, QString> nomesGruposRotograma;
    QVector<QPair<quint32, QPair<char, QString>>> mensagensRotograma;   // id, usage, text
    QMap<quint32, RotaEmbarcada> rotasEmbarcadas;
    // Embedded routes: the vehicles of each 463 (embark) and 464 (disembark), in order.
    QList<QPair<quint32, QList<quint32>>> embarquesRota;
    QList<QPair<quint32, QList<quint32>>> desembarquesRota;
    quint32 ultimoId = 100000;
};

} // namespace testservice

#endif
