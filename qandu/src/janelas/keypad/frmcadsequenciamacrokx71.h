#ifndef FRMCADSEQUENCIAMACROKX71_H
#define FRMCADSEQUENCIAMACROKX71_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/dadosveiculo.h"
#include "ui_dlgCadSequenciaMacroKx71.h"
#include "widgets/detalhependente.h"

class cliConf;
class frmSelecionarVeiculos;

// Kx71 and VorMDT macro sequences: list with filter, description and embarked vehicles,
// upload of a new sequence, delete, embark and disembark.
class frmCadSequenciaMacroKx71 : public QDialog, private Ui::dlgCadSequenciaMacroKx71
{
    Q_OBJECT

public:
    frmCadSequenciaMacroKx71(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaMacroKx71() override;

    // Empties the window, reloads the candidate vehicles and asks for the list.
    void limpar();
    void carregarVeiculos();
    void selecionarVeiculos(const QList<uint32_t>& lstVeioid);
    frmSelecionarVeiculos* getSelecionarVeiculos() const { return selecionar; }

signals:
    // requests
    void uploadSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void getSequenciaMacroKx71(QObject* solicitante);
    void getDetalheSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid);
    void excluirSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid);
    void embarcarSequenciaMacroKx71(QObject* solicitante, uint32_t sqmoid, QList<uint32_t> lstVeioid);
    void desembarcarSequenciaMacroKx71(QObject* solicitante, QList<uint32_t> lstVeioid);

public slots:
    void show();
    // answers
    void uploadSequenciaMacroKx71Ok(uint16_t nrTicket);
    void getSequenciaMacroKx71Ok(uint16_t nrTicket);
    void getDetalheSequenciaMacroKx71Ok(uint16_t nrTicket, uint32_t sqmoid, QString sqmdescricao,
                                        QList<uint32_t> lstVeioids);
    void embarcarSequenciaMacroKx71Ok(uint16_t nrTicket);
    void desembarcarSequenciaMacroKx71Ok(uint16_t nrTicket);

private slots:
    void uploadSequenciaMacroKx712(QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSelecionarVeiculos_clicked();
    void on_lstwSequenciaMacroKx71_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void embarcar();
    void desembarcar();
    void on_edtFiltro_textChanged(const QString& texto);
    void janela_finished(int resultado);

private:
    bool meuPedido(uint16_t ticket) const;
    // The current row when the filter shows it.
    QListWidgetItem* sequenciaAtual() const;
    void informarEHabilitar(const QString& texto);
    // The service accepted the delete of the sequence: it leaves the cache, the list and
    // the picker opened for it.
    void sequenciaExcluida(uint32_t sqmoid);

    cliConf* conf;
    frmSelecionarVeiculos* selecionar = nullptr;
    QList<dadosVeiculo> veiculos;
    // The sequence of the picker last opened.
    uint32_t sqmoidEmbarque = 0;
    // The description and vehicles of the current sequence, asked of the service.
    detalhePendente detalhe;
};

#endif
