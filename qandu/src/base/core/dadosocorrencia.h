#ifndef DADOSOCORRENCIA_H
#define DADOSOCORRENCIA_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// An occurrence raised for a vehicle (table ocorrencia); times as the service sent them.
class dadosOcorrencia
{
public:
    dadosOcorrencia();
    dadosOcorrencia(uint64_t ocooid, uint32_t ocoveioid, const QString& ocoeventoconf, const QString& ocoevento,
                    const QString& ocoacao, const QString& ocodt_ocorrencia,
                    const QString& ocologinvisualizador, const QString& ocodt_visualizado, uint32_t ocoeveoid,
                    const QString& ocotextomacro, const QString& ocovideoid, uint32_t ocovideostatus);
    dadosOcorrencia(const dadosOcorrencia&) = default;
    dadosOcorrencia(dadosOcorrencia&&) = default;
    dadosOcorrencia& operator=(const dadosOcorrencia&) = default;
    dadosOcorrencia& operator=(dadosOcorrencia&&) = default;
    ~dadosOcorrencia() = default;

    QString getClasse() const { return classe; }
    uint64_t getOcooid() const { return ocooid; }
    uint32_t getOcoveioid() const { return ocoveioid; }
    QString getOcoeventoconf() const { return ocoeventoconf; }
    QString getOcoevento() const { return ocoevento; }
    QString getOcoacao() const { return ocoacao; }
    QString getOcodt_ocorrencia() const { return ocodt_ocorrencia; }
    QString getOcologinvisualizador() const { return ocologinvisualizador; }
    QString getOcodt_visualizado() const { return ocodt_visualizado; }
    uint32_t getOcoeveoid() const { return ocoeveoid; }
    QString getOcotextomacro() const { return ocotextomacro; }
    QString getOcovideoid() const { return ocovideoid; }
    uint32_t getOcovideostatus() const { return ocovideostatus; }

    QString classe;
    uint64_t ocooid = 0;
    uint32_t ocoveioid = 0;
    QString ocoeventoconf;
    QString ocoevento;
    QString ocoacao;
    QString ocodt_ocorrencia;
    QString ocologinvisualizador;
    QString ocodt_visualizado;
    uint32_t ocoeveoid = 0;
    QString ocotextomacro;
    QString ocovideoid;
    uint32_t ocovideostatus = 0;
};

Q_DECLARE_METATYPE(dadosOcorrencia)

#endif // DADOSOCORRENCIA_H
