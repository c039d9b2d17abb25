#ifndef FRMCADJUSTIFICATIVATEMPODIRECAO_H
#define FRMCADJUSTIFICATIVATEMPODIRECAO_H

#include <QDialog>
#include <QHash>
#include <QString>
#include <cstdint>

namespace Ui {
class frmCadJustificativaTempoDirecao;
}
class cliConf;

// Driving-time justifications: shown and refilled only by the answers to its own list
// requests; every change is one request followed by a new list request.
class FrmCadJustificativaTempoDirecao : public QDialog
{
    Q_OBJECT

public:
    FrmCadJustificativaTempoDirecao(QWidget* parent, cliConf* conf);
    ~FrmCadJustificativaTempoDirecao() override;

    // The register keeps its list across logins; nothing to clear.
    void limpar() {}

    bool existeJustificativa(const QString& nome) const;

signals:
    void carregarJustificativas(QObject* solicitante);
    void apagaJustificativas(QObject* solicitante, int32_t justificativa);
    void atualizaJustificativas(QObject* solicitante, int32_t justificativa, QString nome);

public slots:
    void mostra_janela();
    void getJustificativaTempoDirecaoOk(uint16_t ticket);

private slots:
    void on_btnFechar_clicked();
    void on_btnEditar_clicked();
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();

private:
    // Runs the name dialog; an empty text when it was not accepted.
    bool pedirNome(const QString& inicial, QString* nome);
    // Sends the justification's name (id 0: a new one) and asks the list again.
    void gravar(int32_t id, const QString& nome);
    // A save refused or left without an answer: the name dialog again with what was typed.
    void gravacaoTerminada(const QString& tipo, uint32_t id, int resultado, uint16_t ticket);

    Ui::frmCadJustificativaTempoDirecao* ui;
    cliConf* conf;
    // What each save in flight sent, by its ticket.
    struct Edicao
    {
        int32_t id = 0;
        QString nome;
    };
    QHash<uint16_t, Edicao> edicoes;
};

#endif
