#ifndef FRMCADGRUPOEDIT_H
#define FRMCADGRUPOEDIT_H

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "ui_frmCadGrupoEdit.h"

class cliConf;
class salvarAoAceitar;

// Creates, renames or deletes one driver group.
class frmCadGrupoEdit : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoEdit(QWidget* parent, cliConf* conf, uint32_t mogroid, const QString& nome, const QString& tipo);
    ~frmCadGrupoEdit() override;

    // Clock of the date sent with the requests; tests put their own here.
    static std::function<QDateTime()> relogio;

    Ui::frmCadGrupoEdit* ui;
    QString getTipo() const { return tipo; }

signals:
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo, QString descricao,
                                    QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente);

private slots:
    void on_btnSalvar_clicked();

private:
    bool validarGrupo();
    int32_t clienteDoGrupo() const;

    cliConf* conf;
    QString tipo;
    int32_t idCliente = 0;
    uint32_t mogroid;
    QString nome;
    QDateTime data;
    // The dialog closes when the service accepts its request.
    salvarAoAceitar* gravacao;
};

#endif
