// Readers of the records written after a request's frame.

#include "anexos.h"

#include <cstring>

namespace testservice {

namespace {

bool registrosInteiros(const QByteArray& anexo, int tamanho, QString* erro)
{
    if (anexo.size() % tamanho == 0)
        return true;
    if (erro)
        *erro = QStringLiteral("%1 bytes não são registros inteiros de %2").arg(anexo.size()).arg(tamanho);
    return false;
}

quint32 u32(const char* p)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(p[i])) << (8 * i);
    return v;
}

double real(const char* p)
{
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= quint64(quint8(p[i])) << (8 * i);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof(v));
    return v;
}

} // namespace

bool lerPontosRota(const QByteArray& anexo, QVector<PontoRota>* pontos, QString* erro)
{
    pontos->clear();
    if (!registrosInteiros(anexo, TAM_PONTO_ROTA, erro))
        return false;
    for (int pos = 0; pos < anexo.size(); pos += TAM_PONTO_ROTA) {
        const char* p = anexo.constData() + pos;
        PontoRota r;
        const void* zero = std::memchr(p, 0, 512);
        const int n = zero ? int(static_cast<const char*>(zero) - p) : 512;
        r.texto = QString::fromLatin1(p, n);
        r.numero = u32(p + 512);
        r.longitude = real(p + 516);
        r.latitude = real(p + 524);
        pontos->append(r);
    }
    return true;
}

bool lerVerticesArea(const QByteArray& anexo, QVector<VerticeArea>* vertices, QString* erro)
{
    vertices->clear();
    if (!registrosInteiros(anexo, TAM_VERTICE_AREA, erro))
        return false;
    for (int pos = 0; pos < anexo.size(); pos += TAM_VERTICE_AREA) {
        VerticeArea v;
        v.longitude = real(anexo.constData() + pos);
        v.latitude = real(anexo.constData() + pos + 8);
        vertices->append(v);
    }
    return true;
}

bool lerIds(const QByteArray& anexo, QVector<quint32>* ids, QString* erro)
{
    ids->clear();
    if (!registrosInteiros(anexo, 4, erro))
        return false;
    for (int pos = 0; pos < anexo.size(); pos += 4)
        ids->append(u32(anexo.constData() + pos));
    return true;
}

} // namespace testservice
