#ifndef DADOSEVENTO_H
#define DADOSEVENTO_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// An alert rule (table evento): condition and action texts.
class dadosEvento
{
public:
    dadosEvento();
    dadosEvento(uint32_t eveoid, const QString& eveevento, const QString& eveacao, const QString& evelogin,
                uint8_t evetpequipamento, const QString& evetimezone);
    dadosEvento(const dadosEvento&) = default;
    dadosEvento(dadosEvento&&) = default;
    dadosEvento& operator=(const dadosEvento&) = default;
    dadosEvento& operator=(dadosEvento&&) = default;
    ~dadosEvento() = default;

    QString getClasse() const { return classe; }
    uint32_t getEveoid() const { return eveoid; }
    QString getEveevento() const { return eveevento; }
    QString getEveacao() const { return eveacao; }
    QString getEvelogin() const { return evelogin; }
    uint8_t getEvetpequipamento() const { return evetpequipamento; }
    QString getEvetimezone() const { return evetimezone; }

    QString classe;
    uint32_t eveoid = 0;
    QString eveevento;
    QString eveacao;
    QString evelogin;
    uint8_t evetpequipamento = 0;
    QString evetimezone;
};

Q_DECLARE_METATYPE(dadosEvento)

#endif // DADOSEVENTO_H
