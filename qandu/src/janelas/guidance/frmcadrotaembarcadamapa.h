#ifndef FRMCADROTAEMBARCADAMAPA_H
#define FRMCADROTAEMBARCADAMAPA_H

#include <QDialog>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

#include "core/dadosrotas.h"
#include "guidance/enderecosrotas.h"

class QLineEdit;
class QNetworkReply;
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
// window closes, whose status tells whether a path is attached.
class frmCadRotaEmbarcadaMapa : public QDialog
{
    Q_OBJECT

public:
    frmCadRotaEmbarcadaMapa(QWidget* parent, DadosMapa* dados, int ambiente);
    ~frmCadRotaEmbarcadaMapa() override;

    // False when the token request failed: the window has shown its error and is not to be run.
    bool tokenObtido() const { return obtido; }

    using FabricaVisor = std::function<VisorPaginaRota*(QWidget* pai)>;
    // Null: the web engine.
    static void setFabricaVisor(FabricaVisor fabrica);

    // Longest wait for an answer of the route-drawing service.
    static constexpr int PRAZO_RESPOSTA_PADRAO_MS = 30000;
    static void setPrazoResposta(int ms);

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
    void montarForm();
    void pedirToken(const DadosMapa& dados);
    enum class Espera { Respondida, Cancelada, Esgotada };
    // Waits for the answer under a progress box that can cancel it, at most prazoResposta;
    // an unanswered request is aborted.
    Espera aguardar(QNetworkReply* resposta);
    // Route query, once per window.
    void consultarRota();

    static FabricaVisor fabrica;
    static int prazoResposta;

    QString token;
    QString codigoIdioma;
    bool associado = false;
    uint8_t disponivel = 0;
    int ambiente = 0;
    bool obtido = false;
    bool consultado = false;
    EnderecosRotas enderecos;

    VisorPaginaRota* wvAreaMapa = nullptr;
    QLineEdit* lineEdit = nullptr;
    QPushButton* btnFechar = nullptr;
};

#endif
