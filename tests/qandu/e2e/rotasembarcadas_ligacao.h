#ifndef E2E_ROTASEMBARCADAS_LIGACAO_H
#define E2E_ROTASEMBARCADAS_LIGACAO_H

// The embedded route register wired to a station as the main window wires it, a logged-in
// session against the test service with a fleet that takes embedded routes, and a
// stand-in of the drawing window's web view.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "cadastros.h"
#include "desenhorotas.h"
#include "estacao.h"
#include "frotarotas.h"
#include "guidance/frmcadrotaembarcada.h"
#include "guidance/frmcadrotaembarcadamapa.h"

inline void ligarCadRotaEmbarcada(frmCadRotaEmbarcada* w, Estacao& e)
{
    tcpClient* t = &e.principal;
    comandos* c = &e.cmd;
    QObject::connect(w, &frmCadRotaEmbarcada::getRotasEmbarcadas, t, &tcpClient::getRotasEmbarcadas);
    QObject::connect(w, &frmCadRotaEmbarcada::delRotasEmbarcadas, t, &tcpClient::delRotasEmbarcadas);
    QObject::connect(w, &frmCadRotaEmbarcada::setRotasEmbarcadas, t, &tcpClient::setRotasEmbarcadas);
    QObject::connect(w, &frmCadRotaEmbarcada::embarcarRota, t, &tcpClient::embarcarRota);
    QObject::connect(w, &frmCadRotaEmbarcada::desembarcarRota, t, &tcpClient::desembarcarRota);
    QObject::connect(c, &comandos::getRotasEmbarcadasOk, w, &frmCadRotaEmbarcada::getRotasEmbarcadasOk);
    QObject::connect(c, &comandos::delRotasEmbarcadasOk, w, &frmCadRotaEmbarcada::delRotasEmbarcadasOk);
    QObject::connect(c, &comandos::embarcarRotaOk, w, &frmCadRotaEmbarcada::embarcarRotaOk);
    QObject::connect(c, &comandos::desembarcarRotaOk, w, &frmCadRotaEmbarcada::desembarcarRotaOk);
    QObject::connect(c, &comandos::comandoRecusado, w, &frmCadRotaEmbarcada::embarqueOK);
}

// What the drawing window asked of its web view.
struct PaginaVista
{
    QList<QUrl> enderecos;
    QStringList scripts;
    int criados = 0;
};

inline PaginaVista& paginaVista()
{
    static PaginaVista p;
    return p;
}

class VisorFalso : public VisorPaginaRota
{
public:
    explicit VisorFalso(QWidget* pai)
        : VisorPaginaRota(pai), w(new QWidget(pai))
    {
        w->setObjectName(QStringLiteral("wvAreaMapa"));
        ++paginaVista().criados;
    }
    QWidget* widget() override { return w; }
    void carregar(const QUrl& endereco) override
    {
        paginaVista().enderecos << endereco;
        QTimer::singleShot(0, this, [this] { emit carregado(true); });
    }
    void executar(const QString& script) override { paginaVista().scripts << script; }

private:
    QWidget* w;
};

struct SessaoRotas
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadRotaEmbarcada> janela;

    bool iniciar()
    {
        servico.setLogin(QStringLiteral("op"));
        servico.setSenha(QStringLiteral("pw"));
        servico.setVeiculos(10);
        servico.setSemente(3);
        testservice::Frota f = servico.frota();
        if (!testservice::equiparRotasEmbarcadas(f))
            return false;
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(QStringLiteral("op"), QStringLiteral("pw")) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        janela.reset(new frmCadRotaEmbarcada(nullptr, &estacao->conf));
        ligarCadRotaEmbarcada(janela.get(), *estacao);
        servico.limparQuadros();
        return true;
    }

    template <typename T>
    T* w(const char* nome) const
    {
        return janela->findChild<T*>(QLatin1String(nome));
    }
    QTableWidget* tabela() const { return w<QTableWidget>("lstwLayoutsCadRotaEmbarcada"); }
    QPushButton* botao(const char* nome) const { return w<QPushButton>(nome); }

    QList<testservice::Quadro> pedidos(int codigo) const { return servico.quadros('C', codigo); }
    QList<int> codigos() const
    {
        QList<int> r;
        for (const testservice::Quadro& q : servico.quadros('C'))
            r << q.codigo;
        return r;
    }
    QStringList nomes() const
    {
        QStringList r;
        for (int i = 0; i < tabela()->rowCount(); ++i)
            r << tabela()->item(i, 2)->text();
        return r;
    }
    int linhaDe(const QString& nome) const { return nomes().indexOf(nome); }

    // Opened and the routes listed.
    bool abrir()
    {
        janela->exibir();
        const int n = servico.cadastros().rotasEmbarcadas.size();
        return estacao->esperar([this, n] { return tabela()->rowCount() == n; }, 10000);
    }
    // Reopened after a change, until the list holds n routes.
    bool listadas(int n)
    {
        return estacao->esperar([this, n] { return tabela()->rowCount() == n; }, 10000);
    }
    // The drawing window the button opened has ended and gone.
    bool desenhoEncerrado(int ms = 30000)
    {
        return QTest::qWaitFor([this] { return janela->findChildren<frmCadRotaEmbarcadaMapa*>().isEmpty(); }, ms);
    }
    void clicar(int linha)
    {
        QTableWidget* t = tabela();
        const QRect r = t->visualRect(t->model()->index(linha, 2));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // A new route typed in: name, tolerance, reaction boxes.
    void digitar(const QString& nome, const QString& tolerancia, bool bloqueio, bool sirene, bool buzzer, bool alerta)
    {
        botao("btnAdicionar")->click();
        w<QLineEdit>("edtCadNome")->setText(nome);
        w<QLineEdit>("lineEditTolerancia")->setText(tolerancia);
        w<QCheckBox>("checkBoxBloqueio")->setChecked(bloqueio);
        w<QCheckBox>("checkBoxSirene")->setChecked(sirene);
        w<QCheckBox>("checkBoxBuzzer")->setChecked(buzzer);
        w<QCheckBox>("checkBoxAlerta")->setChecked(alerta);
    }
};

// The drawing service's stand-in as the development environment of the settings.
inline void apontarDesenho(const testservice::ServidorDesenhoRotas& s)
{
    QSettings c(QStringLiteral("Vorlak"), QStringLiteral("qandu"));
    c.setValue(QStringLiteral("rotaEmbarcada/ambiente"), 2);
    c.setValue(QStringLiteral("rotaEmbarcada/desenvolvimentoApi"), s.base());
    c.setValue(QStringLiteral("rotaEmbarcada/desenvolvimentoPagina"),
               QStringLiteral("http://127.0.0.1:%1").arg(s.porta()));
}

#endif // E2E_ROTASEMBARCADAS_LIGACAO_H
