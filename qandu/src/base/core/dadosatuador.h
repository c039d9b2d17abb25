#ifndef DADOSATUADOR_H
#define DADOSATUADOR_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// An actuator or sensor type (table atuador).
class dadosAtuador
{
public:
    dadosAtuador();
    dadosAtuador(uint16_t atuoid, const QString& atudescricao, uint8_t atutipo, uint8_t atutpequipamento);
    dadosAtuador(const dadosAtuador&) = default;
    dadosAtuador(dadosAtuador&&) = default;
    dadosAtuador& operator=(const dadosAtuador&) = default;
    dadosAtuador& operator=(dadosAtuador&&) = default;
    ~dadosAtuador() = default;

    QString getClasse() const { return classe; }
    uint16_t getAtuoid() const { return atuoid; }
    QString getAtudescricao() const { return atudescricao; }
    uint8_t getAtutipo() const { return atutipo; }
    uint8_t getAtutpequipamento() const { return atutpequipamento; }

    QString classe;
    uint16_t atuoid = 0;
    QString atudescricao;
    uint8_t atutipo = 0;
    uint8_t atutpequipamento = 0;
};

Q_DECLARE_METATYPE(dadosAtuador)

#endif // DADOSATUADOR_H
