#ifndef FRMCADACAOEMBARCADAQB900_H
#define FRMCADACAOEMBARCADAQB900_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "onboard/frmcadacaoembarcadadetalheqb900.h"
#include "ui_dlgCadAcaoEmbarcadaQb900.h"
#include "widgets/detalhependente.h"

class cliConf;
class gravacoesLista;

// Qb900 embedded action register: lists the actions by name; adding and editing go
// through the action editor, whose result is sent to the service.
class frmCadAcaoEmbarcadaQb900 : public QDialog, private Ui::dlgCadAcaoEmbarcadaQb900
{
    Q_OBJECT

public:
    frmCadAcaoEmbarcadaQb900(QWidget* parent, cliConf* conf, frmCadAcaoEmbarcadaDetalheQb900* detalhe);
    ~frmCadAcaoEmbarcadaQb900() override;

    // Empties the list.
    void limpar();

    QListWidget* getListaAcoes() const { return lstwAcoes; }
    uint32_t getAemoidSelecionado() const { return aemoidSelecionado; }

signals:
    // requests
    void insAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid, QString aemnome, uint16_t aemtempo,
                               QString aemcondicao, QString aemacao);
    void excluirAcaoEmbarcadaQb900(QObject* solicitante, uint32_t aemoid);
    void getAcaoEmbarcadaQb900(QObject* solicitante);
    void getAcaoEmbarcadaDetalheQb900(QObject* solicitante, uint32_t aemoid);
    void getMotoristas(QObject* solicitante);
    void getAreasYmr(QObject* solicitante);
    void getPontosReferencia(QObject* solicitante);
    void getLayoutsGrupoPonto(QObject* solicitante);
    void getLayoutKx71(QObject* solicitante);
    void getMacroKx71(QObject* solicitante);
    void getMensagemAudioYmr(QObject* solicitante);

public slots:
    // Permission test and the loading requests; the window shows on the list answer.
    void show();
    // answers
    void insAcaoEmbarcadaQb900Ok(uint16_t nrTicket, uint32_t aemoid);
    void getAcaoEmbarcadaQb900Ok(uint16_t nrTicket);
    void getAcaoEmbarcadaDetalheQb900Ok(uint16_t nrTicket);
    void getMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void getAreasYmrOk(uint16_t nrTicket);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);
    void getLayoutKx71Ok(uint16_t nrTicket);
    void getMacroKx71Ok(uint16_t nrTicket);

private slots:
    void on_lstwAcoes_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    // On finished(): the editor is cleared and closed with this window.
    void fechado();

private:
    bool minhaResposta(uint16_t nrTicket) const;
    // Sends the editor's result under this id; false when the editor gave none.
    void enviarDoEditor(uint32_t aemoid, bool idDoEditor, const QString& nomeAberto);
    // Editar waits for the highlighted action's details, and while its save is unanswered or
    // not listed again.
    void atualizarEditar();
    // A save the service refused or never answered: the editor again with what was typed.
    void naoGravada(uint32_t id, uint16_t ticket, int resultado);

    cliConf* conf;
    uint32_t aemoidSelecionado = 0;
    frmCadAcaoEmbarcadaDetalheQb900* detalhe;
    // The highlighted action's details: Editar waits for the answer to its last request, so
    // the editor opens on that action's stored time, condition and action.
    detalhePendente detalhes;
    gravacoesLista* gravacoes;
    // What each save in flight sent (the editor's result) and the name it was opened with.
    struct Edicao
    {
        uint32_t aemoid = 0;
        QString nome;
        QStringList dados;
    };
    QHash<uint16_t, Edicao> edicoes;
};

#endif
