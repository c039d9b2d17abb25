#ifndef DADOSAREACIRCULAR_H
#define DADOSAREACIRCULAR_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A circular area (table area_circular); radius in metres, classe is the area class code.
class dadosAreaCircular
{
public:
    dadosAreaCircular();
    dadosAreaCircular(uint32_t id_area, const QString& nome, const QString& descricao, double latitude,
                      double longitude, double raio, const QString& login, const QString& data_alteracao,
                      uint32_t regra, uint32_t classe);
    dadosAreaCircular(const dadosAreaCircular&) = default;
    dadosAreaCircular(dadosAreaCircular&&) = default;
    dadosAreaCircular& operator=(const dadosAreaCircular&) = default;
    dadosAreaCircular& operator=(dadosAreaCircular&&) = default;
    virtual ~dadosAreaCircular();

    uint32_t getId_area() const { return id_area; }
    QString getNome() const { return nome; }
    QString getDescricao() const { return descricao; }
    double getLatitude() const { return latitude; }
    double getLongitude() const { return longitude; }
    double getRaio() const { return raio; }
    QString getLogin() const { return login; }
    QString getData_alteracao() const { return data_alteracao; }
    uint32_t getRegra() const { return regra; }
    uint32_t getClasse() const { return classe; }

    uint32_t id_area = 0;
    QString nome;
    QString descricao;
    double latitude = 0.0;
    double longitude = 0.0;
    double raio = 0.0;
    QString login;
    QString data_alteracao;
    uint32_t regra = 0;
    uint32_t classe = 0;
};

Q_DECLARE_METATYPE(dadosAreaCircular)

#endif // DADOSAREACIRCULAR_H
