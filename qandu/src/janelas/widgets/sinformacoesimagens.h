#ifndef SINFORMACOESIMAGENS_H
#define SINFORMACOESIMAGENS_H

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>

// One position of the image report with its onboard-camera image.
class SInformacoesImagens : public QObject
{
    Q_OBJECT
public:
    SInformacoesImagens(QObject* parent, const QString& data, uint32_t idImagem, uint8_t imagemOk, uint8_t resolucao,
                        uint8_t cameras, const QStringList& entradas, const QStringList& saidas,
                        const QStringList& dados);
    ~SInformacoesImagens() override;

    QString getData() const { return data; }
    uint32_t getIdImagem() const { return idImagem; }
    QPixmap getImagem() const { return imagem; }
    uint8_t getImagemOk() const { return imagemOk; }
    uint8_t getCarregada() const { return carregada; }
    uint8_t getResolucao() const { return resolucao; }
    uint8_t getCameras() const { return cameras; }
    QStringList getEntradas() const { return entradas; }
    QStringList getSaidas() const { return saidas; }
    QStringList getDados() const { return dados; }

    void setImagem(const QPixmap& valor) { imagem = valor; }
    void setCarregada(uint8_t valor) { carregada = valor; }

private:
    QString data;
    uint32_t idImagem;
    QPixmap imagem;
    uint8_t imagemOk;
    uint8_t carregada = 0;
    uint8_t resolucao;
    uint8_t cameras;
    QStringList entradas;
    QStringList saidas;
    QStringList dados;
};

#endif // SINFORMACOESIMAGENS_H
