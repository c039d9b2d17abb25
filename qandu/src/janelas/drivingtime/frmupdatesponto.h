#ifndef FRMUPDATESPONTO_H
#define FRMUPDATESPONTO_H

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QVector>
#include <cstdint>

#include "core/stjustificativa.h"

namespace Ui {
class frmUpdatesPonto;
}
class cliConf;
class salvarAoAceitar;

// Inserts (1), updates (2) or deletes (3) one time-clock event of a driver, checked against
// the period and its neighbours; accepted once the service accepts the request.
class frmUpdatesPonto : public QDialog
{
    Q_OBJECT

public:
    frmUpdatesPonto(QWidget* parent, int32_t modo, int32_t motorista, cliConf* conf, const QDateTime& dataMacro,
                    int32_t idMacro, int32_t origem, const QString& tipoEvento, int32_t veiculo,
                    const QDateTime& dataInicial, const QDateTime& dataFinal, const QMap<QString, QString>* placas,
                    const QVector<QDateTime>& datasMacros, const QList<stMacroAjustes>& macros);
    ~frmUpdatesPonto() override;

signals:
    void insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                           int32_t tipo_tempo_direcao, int32_t justificativa);
    void atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                             int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa);

private slots:
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    bool validarCampos();

    Ui::frmUpdatesPonto* ui;
    cliConf* conf;
    QMap<QString, QString> placasExtras;
    int32_t modo;
    int32_t motorista;
    int32_t idMacro;
    int32_t origem;
    int32_t veiculo;
    QString tipoEvento;
    QDateTime dataInicial;
    QDateTime dataFinal;
    QVector<QDateTime> datasMacros;
    QList<stMacroAjustes> macros;
    QDateTime dataMacro;
    salvarAoAceitar* gravacao = nullptr;
    // The service accepted the delete of the driver.
    bool motoristaExcluido = false;
};

#endif
