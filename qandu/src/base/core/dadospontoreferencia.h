#ifndef DADOSPONTOREFERENCIA_H
#define DADOSPONTOREFERENCIA_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A reference point (table ponto_referencia).
class dadosPontoReferencia
{
public:
    dadosPontoReferencia();
    dadosPontoReferencia(uint32_t poreoid, uint32_t poreid_embarcado, const QString& porenome,
                         const QString& poredescricao, double porelatitude1, double porelongitude1,
                         double porelatitude2, double porelongitude2, const QString& poreacao,
                         uint8_t poreembarcado, const QString& porelogin, uint32_t porejafoiembarcado);
    dadosPontoReferencia(const dadosPontoReferencia&) = default;
    dadosPontoReferencia(dadosPontoReferencia&&) = default;
    dadosPontoReferencia& operator=(const dadosPontoReferencia&) = default;
    dadosPontoReferencia& operator=(dadosPontoReferencia&&) = default;
    ~dadosPontoReferencia() = default;

    QString getClasse() const { return classe; }
    uint32_t getPoreoid() const { return poreoid; }
    uint32_t getPoreid_embarcado() const { return poreid_embarcado; }
    QString getPorenome() const { return porenome; }
    QString getPoredescricao() const { return poredescricao; }
    double getPorelatitude1() const { return porelatitude1; }
    double getPorelongitude1() const { return porelongitude1; }
    double getPorelatitude2() const { return porelatitude2; }
    double getPorelongitude2() const { return porelongitude2; }
    QString getPoreacao() const { return poreacao; }
    uint8_t getPoreembarcado() const { return poreembarcado; }
    QString getPorelogin() const { return porelogin; }
    uint32_t getPorejafoiembarcado() const { return porejafoiembarcado; }

    QString classe;
    uint32_t poreoid = 0;
    uint32_t poreid_embarcado = 0;
    QString porenome;
    QString poredescricao;
    double porelatitude1 = 0.0;
    double porelongitude1 = 0.0;
    double porelatitude2 = 0.0;
    double porelongitude2 = 0.0;
    QString poreacao;
    uint8_t poreembarcado = 0;
    QString porelogin;
    uint32_t porejafoiembarcado = 0;
};

Q_DECLARE_METATYPE(dadosPontoReferencia)

#endif // DADOSPONTOREFERENCIA_H
