#ifndef DADOSAREAYMR_H
#define DADOSAREAYMR_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A rectangular area of the onboard computers (table area_ymr). The constructor takes the
// values in column order: id, name, description, corners, login, change time, rule, class.
class dadosAreaYmr
{
public:
    dadosAreaYmr();
    dadosAreaYmr(uint32_t areymroid, const QString& areymrnome, const QString& areymrdescricao,
                 double areymrlatitude1, double areymrlongitude1, double areymrlatitude2,
                 double areymrlongitude2, const QString& areymrlogin, const QString& areymrdt_alteracao,
                 uint8_t areymrregra, uint32_t areymrclasse);
    dadosAreaYmr(const dadosAreaYmr&) = default;
    dadosAreaYmr(dadosAreaYmr&&) = default;
    dadosAreaYmr& operator=(const dadosAreaYmr&) = default;
    dadosAreaYmr& operator=(dadosAreaYmr&&) = default;
    ~dadosAreaYmr() = default;

    QString getClasse() const { return classe; }
    uint32_t getAreymroid() const { return areymroid; }
    QString getAreymrnome() const { return areymrnome; }
    QString getAreymrdescricao() const { return areymrdescricao; }
    QString getAreymrlogin() const { return areymrlogin; }
    QString getAreymrdt_alteracao() const { return areymrdt_alteracao; }
    double getAreymrlatitude1() const { return areymrlatitude1; }
    double getAreymrlongitude1() const { return areymrlongitude1; }
    double getAreymrlatitude2() const { return areymrlatitude2; }
    double getAreymrlongitude2() const { return areymrlongitude2; }
    uint8_t getAreymrregra() const { return areymrregra; }
    uint32_t getAreymrclasse() const { return areymrclasse; }

    QString classe;
    uint32_t areymroid = 0;
    QString areymrnome;
    QString areymrdescricao;
    QString areymrlogin;
    QString areymrdt_alteracao;
    double areymrlatitude1 = 0.0;
    double areymrlongitude1 = 0.0;
    double areymrlatitude2 = 0.0;
    double areymrlongitude2 = 0.0;
    uint8_t areymrregra = 0;
    uint32_t areymrclasse = 0;
};

Q_DECLARE_METATYPE(dadosAreaYmr)

#endif // DADOSAREAYMR_H
