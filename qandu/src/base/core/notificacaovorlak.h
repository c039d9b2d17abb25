#ifndef NOTIFICACAOVORLAK_H
#define NOTIFICACAOVORLAK_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A monitoring-centre notice about a vehicle, as pushed by the service.
class notificacaoVorlak
{
public:
    notificacaoVorlak();
    notificacaoVorlak(uint32_t id, uint32_t idTipo, const QString& tipo, const QString& descricao,
                      const QString& placa, const QString& dataHora, const QString& dataConclusao,
                      const QString& loginConclusao);
    notificacaoVorlak(const notificacaoVorlak&) = default;
    notificacaoVorlak(notificacaoVorlak&&) = default;
    notificacaoVorlak& operator=(const notificacaoVorlak&) = default;
    notificacaoVorlak& operator=(notificacaoVorlak&&) = default;
    ~notificacaoVorlak() = default;

    uint32_t getId() const { return id; }
    uint32_t getIdTipo() const { return idTipo; }
    QString getTipo() const { return tipo; }
    QString getDescricao() const { return descricao; }
    QString getPlaca() const { return placa; }
    QString getDataHora() const { return dataHora; }
    QString getDataConclusao() const { return dataConclusao; }
    QString getLoginConclusao() const { return loginConclusao; }

    uint32_t id = 0;
    uint32_t idTipo = 0;
    QString tipo;
    QString descricao;
    QString placa;
    QString dataHora;
    QString dataConclusao;
    QString loginConclusao;
};

Q_DECLARE_METATYPE(notificacaoVorlak)

#endif // NOTIFICACAOVORLAK_H
