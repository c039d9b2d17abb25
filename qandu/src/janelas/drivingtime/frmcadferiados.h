#ifndef FRMCADFERIADOS_H
#define FRMCADFERIADOS_H

#include <QDialog>
#include <QList>
#include <QString>

#include "core/stferiado.h"

namespace Ui {
class frmCadFeriados;
}
class cliConf;
class QTableWidgetItem;

// Editor of one holiday table: its name and its dated holidays. Sends nothing; after an
// accepted save its owner reads getNome() and getFeriados().
class frmCadFeriados : public QDialog
{
    Q_OBJECT

public:
    frmCadFeriados(QWidget* parent, cliConf* conf, int idGrupo, QString nome);
    ~frmCadFeriados() override;

    QString getNome() const { return nome; }
    QList<stFeriado>* getFeriados() { return &feriados; }
    // The grid shows these holidays instead of the cached ones (an edit the service did not
    // take, opened again).
    void mostrarFeriados(const QList<stFeriado>& lista);

    static constexpr int TAM_NOME = 50;

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnFechar_clicked();
    void on_twFeriados_itemChanged(QTableWidgetItem* item);

private:
    void carregarFeriados();

    QList<stFeriado> feriados;
    QString nome;
    Ui::frmCadFeriados* ui;
    cliConf* conf;
    int idGrupo;
};

#endif
