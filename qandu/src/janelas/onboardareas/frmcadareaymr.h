#ifndef FRMCADAREAYMR_H
#define FRMCADAREAYMR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/registros.h"
#include "ui_dlgCadAreaYmr.h"

class cliConf;

// Ymr area register of a map window: the cached Ymr areas as "login: name" rows; adds
// and edits through the map's Ymr area dialog, shows and removes areas on the map and
// deletes them at the service.
class frmCadAreaYmr : public QDialog, private Ui::dlgCadAreaYmr
{
    Q_OBJECT

public:
    frmCadAreaYmr(QWidget* parent, cliConf* conf);
    ~frmCadAreaYmr() override;

signals:
    void adicionarAreaYmr();
    void excluirAreaYmr(QObject* solicitante, uint32_t areymroid);
    void exibirAreaYmr(const QList<uint32_t>& ids);
    void removerAreaYmr(const QList<uint32_t>& ids);
    void getAreasYmr(QObject* solicitante);
    void editarAreaYmr(dadosAreaYmr& area);

public slots:
    void limpar();
    void show();
    void getAreasYmrOk(uint16_t nrTicket);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnExibir_clicked();
    void on_btnRemover_clicked();
    void on_btnSelecTodos_clicked();
    void on_btnExcluir_clicked();
    void on_btnEditar_clicked();
    void on_edtFiltro_textChanged(const QString& arg1);
    void on_dlgCadAreaYmr_finished(int result);
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);
    // An area the service deleted leaves the list.
    void excluido(const QString& tipo, uint32_t id);

private:
    void carregaAreasYmr();
    // Ids of the selected rows, after a box when there is none.
    QList<uint32_t> selecionadasParaMapa(const QString& titulo, const QString& texto);

    cliConf* conf;
};

#endif
