#include "widgets/sinformacoesimagens.h"

SInformacoesImagens::SInformacoesImagens(QObject* parent, const QString& nome, uint32_t id, uint8_t imagemOk,
                                         uint8_t resolucao, uint8_t cameras, const QStringList& entradas,
                                         const QStringList& saidas, const QStringList& linha)
    : QObject(parent), nome(nome), id(id), imagemOk(imagemOk), resolucao(resolucao), cameras(cameras),
      entradas(entradas), saidas(saidas), linha(linha)
{
}

SInformacoesImagens::~SInformacoesImagens() = default;
