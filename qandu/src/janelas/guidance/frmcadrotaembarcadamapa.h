#ifndef FRMCADROTAEMBARCADAMAPA_H
#define FRMCADROTAEMBARCADAMAPA_H

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "core/dadosrotas.h"
#include "guidance/enderecosrotas.h"

class QLineEdit;
class QNetworkReply;
class QProgressDialog;
class QTimer;
class QPushButton;

// What the drawing window needs of a web view: load an address, run a script, tell when
// a load ended. The program uses the web engine; tests give a stand-in.
class VisorPaginaRota : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual QWidget* widget() = 0;
    virtual void carregar(const QUrl& endereco) = 0;
    virtual void executar(const QString& script) = 0;

signals:
    void carregado(bool ok);
};

// The path of one embedded route drawn on the route-drawing service's page: a token
// request when built, the page with "initMap();" once loaded, and a route query when the
// window closes, whose status tells whether a path is attached. Nothing waits in a loop of
// its own: each answer is taken from its signal, under a progress box that can cancel it
// and a limit (prazoResposta) that bounds the open and the close alike. The window shows
// itself, modally, once the token came; encerrada tells its owner that it is over.
class frmCadRotaEmbarcadaMapa : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcadaMapa(QWidget* parent, DadosMapa* dados, int ambiente);
    ~frmCadRotaEmbarcadaMapa() override;

    // False until the token came; stays false when its request failed or was given up.
    bool tokenObtido() const { return obtido; }
    // True while an answer of the service is awaited (the token or the route query).
    bool aguardando() const { return resposta != nullptr; }

    using FabricaVisor = std::function<VisorPaginaRota*(QWidget* pai)>;
    // Null: the web engine.
    static void setFabricaVisor(FabricaVisor fabrica);

    // Longest wait for an answer of the route-drawing service.
    static constexpr int PRAZO_RESPOSTA_PADRAO_MS = 30000;
    static void setPrazoResposta(int ms);

signals:
    // The window is over: the token failed or was given up, or the route query after the
    // close was answered, failed or given up. associado: RetAssociaMapa().
    void encerrada(bool associado);

public slots:
    bool RetAssociaMapa();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private slots:
    void loadFinished(bool ok);
    void ReplyFinished(QNetworkReply* reply);
    void ReplyFinishedRet(QNetworkReply* replyRet);
    QString language();
    void on_btnFechar_clicked();

private:
    enum class Espera { Token, Rota };
    void montarForm();
    void pedirToken(const DadosMapa& dados);
    // Waits for the reply under a progress box over dono that can cancel it, at most
    // prazoResposta; the outcome goes to respostaChegou or esperaEncerrada.
    void aguardar(QNetworkReply* reply, Espera qual, QWidget* dono);
    void respostaChegou();
    // Ends the wait (limit, progress box, the reply's signals); the reply waited for, or
    // null when none was.
    QNetworkReply* terminarEspera();
    // Cancelled (cancelada) or past its limit: the reply is aborted and let go.
    void esperaEncerrada(bool cancelada);
    void tokenChegou(QNetworkReply* reply);
    // Route query, once per window; the close waits for it.
    void consultarRota();
    // The close, once the route query is over.
    void encerrar();

    static FabricaVisor fabrica;
    static int prazoResposta;

    QString token;
    QString codigoIdioma;
    bool associado = false;
    uint8_t disponivel = 0;
    int ambiente = 0;
    bool obtido = false;
    bool consultado = false;
    bool encerrado = false;
    EnderecosRotas enderecos;

    VisorPaginaRota* wvAreaMapa = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* btnFechar = nullptr;
    QNetworkReply* resposta = nullptr;
    Espera esperando = Espera::Token;
    QPointer<QProgressDialog> progresso;
    QTimer* prazo = nullptr;
};

#endif
