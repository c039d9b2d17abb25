#ifndef SINFORMACOESIMAGENS_H
#define SINFORMACOESIMAGENS_H

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>

// One onboard-camera image of the image report.
class SInformacoesImagens : public QObject
{
    Q_OBJECT
public:
    SInformacoesImagens(QObject* parent, const QString& nome, uint32_t id, uint8_t imagemOk, uint8_t resolucao,
                        uint8_t cameras, const QStringList& entradas, const QStringList& saidas,
                        const QStringList& linha);
    ~SInformacoesImagens() override;

    QString getNome() const { return nome; }
    uint32_t getId() const { return id; }
    QPixmap getImagem() const { return imagem; }
    uint8_t getImagemOk() const { return imagemOk; }
    uint8_t getCarregada() const { return carregada; }
    uint8_t getResolucao() const { return resolucao; }
    uint8_t getCameras() const { return cameras; }
    QStringList getEntradas() const { return entradas; }
    QStringList getSaidas() const { return saidas; }
    QStringList getLinha() const { return linha; }

    void setImagem(const QPixmap& valor) { imagem = valor; }
    void setCarregada(uint8_t valor) { carregada = valor; }

private:
    QString nome;
    uint32_t id;
    QPixmap imagem;
    uint8_t imagemOk;
    uint8_t carregada = 0;
    uint8_t resolucao;
    uint8_t cameras;
    QStringList entradas;
    QStringList saidas;
    QStringList linha;
};

#endif // SINFORMACOESIMAGENS_H
