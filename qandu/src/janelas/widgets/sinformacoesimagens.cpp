#include "widgets/sinformacoesimagens.h"

SInformacoesImagens::SInformacoesImagens(QObject* parent, const QString& data, uint32_t idImagem, uint8_t imagemOk,
                                         uint8_t resolucao, uint8_t cameras, const QStringList& entradas,
                                         const QStringList& saidas, const QStringList& dados)
    : QObject(parent), data(data), idImagem(idImagem), imagemOk(imagemOk), resolucao(resolucao), cameras(cameras),
      entradas(entradas), saidas(saidas), dados(dados)
{
}

SInformacoesImagens::~SInformacoesImagens() = default;
