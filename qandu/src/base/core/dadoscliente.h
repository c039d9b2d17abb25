#ifndef DADOSCLIENTE_H
#define DADOSCLIENTE_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A customer as cached (table cliente).
class dadosCliente
{
public:
    dadosCliente();
    dadosCliente(uint32_t clioid, const QString& clinome, const QString& clitelefone,
                 const QString& cliendereco);
    dadosCliente(const dadosCliente&) = default;
    dadosCliente(dadosCliente&&) = default;
    dadosCliente& operator=(const dadosCliente&) = default;
    dadosCliente& operator=(dadosCliente&&) = default;
    ~dadosCliente() = default;

    QString getClasse() const { return classe; }
    uint32_t getClioid() const { return clioid; }
    QString getClinome() const { return clinome; }
    QString getClitelefone() const { return clitelefone; }
    QString getCliendereco() const { return cliendereco; }

    QString classe;
    uint32_t clioid = 0;
    QString clinome;
    QString clitelefone;
    QString cliendereco;
};

Q_DECLARE_METATYPE(dadosCliente)

#endif // DADOSCLIENTE_H
