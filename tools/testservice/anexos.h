#ifndef TESTSERVICE_ANEXOS_H
#define TESTSERVICE_ANEXOS_H

// Readers of the records some requests write after their frame (Quadro::anexo):
// route points (267, 268), area vertices (32) and point ids (44, 111). Each returns
// false, with the reason, when the bytes are not a whole number of records.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace testservice {

// 532 bytes: a 512-byte text field, number (32 bits), longitude, latitude (doubles).
struct PontoRota
{
    QString texto;          // Latin-1, up to the field's first zero byte
    quint32 numero = 0;
    double longitude = 0.0;
    double latitude = 0.0;
};

// 16 bytes: longitude, latitude.
struct VerticeArea
{
    double longitude = 0.0;
    double latitude = 0.0;
};

constexpr int TAM_PONTO_ROTA = 532;
constexpr int TAM_VERTICE_AREA = 16;

bool lerPontosRota(const QByteArray& anexo, QVector<PontoRota>* pontos, QString* erro = nullptr);
bool lerVerticesArea(const QByteArray& anexo, QVector<VerticeArea>* vertices, QString* erro = nullptr);
bool lerIds(const QByteArray& anexo, QVector<quint32>* ids, QString* erro = nullptr);

} // namespace testservice

#endif
