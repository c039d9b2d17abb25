// The records the map's drawing tools edit, against a logged-in station: each entry starts its
// own record, a save makes what it sent the edit's own, one click sends one save, and the
// deletes of the registers change the lists, the maps and the cache only when accepted.
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "../e2e/mapaligado.h"
#include "cadastros.h"
#include "core/sdebug.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "geo/frmpontoreferencia.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/graphicsitens.h"
#include "map/servmapa.h"
#include "modalboxes.h"
#include "onboardareas/frmcadareaymr.h"
#include "state/gravacoespendentes.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::Resposta;

namespace {

const QString LOGIN = QStringLiteral("edicao@vorlak.com.br");
const QString SENHA = QStringLiteral("pw");

// Picks the first item of the point dialog's first action row and accepts it.
void aceitarPonto(QDialog* d)
{
    auto* jan = qobject_cast<frmPontoReferencia*>(d);
    if (jan && !jan->linhasAcao().isEmpty()) {
        sFrameEventoItem* linha = jan->linhasAcao().first();
        if (linha->cboEvento->count() > 1) {
            linha->cboEvento->setCurrentIndex(1);
            linha->cboEventoAtivado(1);
        }
    }
    QTimer::singleShot(0, d, &QDialog::accept);
}

QLineEdit* campoNome(QDialog* d)
{
    if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("ledNome")))
        return e;
    return d->findChild<QLineEdit*>(QStringLiteral("ledtNome"));
}

QListWidgetItem* linhaDe(QListWidget* lista, uint32_t id)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
            return lista->item(i);
    return nullptr;
}

} // namespace

class tst_mapaedicao : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste* servico = nullptr;
    Estacao* e = nullptr;
    MapaLigado* m = nullptr;
    uint32_t rota3 = 0;
    uint32_t rotaOutra = 0;

    sMapa& mapa() { return m->mapa; }

    void quadro(double cx, double cy, uint64_t z = 610)
    {
        sMapaServidor* s = mapa().getServidorAtual();
        s->CX = cx;
        s->CY = cy;
        s->Z = z;
    }

    QList<Quadro> pedidos(int codigo) const
    {
        QList<Quadro> r;
        for (const Quadro& q : servico->quadros('C', codigo))
            if (q.tipoConexao == testservice::TipoConexao::Principal)
                r << q;
        return r;
    }

    Quadro esperarPedido(int codigo, int n = 1)
    {
        (void)QTest::qWaitFor([&] { return pedidos(codigo).size() >= n; }, 10000);
        return pedidos(codigo).value(n - 1);
    }

    // The map and its registers wired to the principal connection as the main window wires them.
    void ligar()
    {
        sMapa* a = &mapa();
        tcpClient* t = &e->principal;
        comandos* c = &e->cmd;
        frmCadRota* rota = a->getCadRota();
        frmCadArea* area = a->getCadArea();
        frmCadPontoReferencia* ponto = a->getCadPontoReferencia();
        frmCadAreaYmr* ymr = a->getCadAreaYmr();
        connect(a, &sMapa::inserirRota, t, &tcpClient::inserirRota2);
        connect(a, &sMapa::atualizarRota, t, &tcpClient::atualizarRota2);
        connect(a, &sMapa::inserirPontoReferencia, t, &tcpClient::inserirPontoReferencia);
        connect(a, &sMapa::atualizarPontoReferencia, t, &tcpClient::atualizarPontoReferencia);
        connect(a, &sMapa::inserirArea, t, &tcpClient::inserirArea);
        connect(a, &sMapa::getPontosArea, t, &tcpClient::getPontosArea);
        connect(a, &sMapa::getAreaMinima, t, &tcpClient::getAreaMinima);
        connect(a, &sMapa::inserirAtualizarAreaYmr, t, &tcpClient::inserirAtualizarAreaYmr);
        connect(a, &sMapa::enviarRastreabilidade, t, &tcpClient::enviarRastreabilidade);
        connect(a, qOverload<QObject*>(&sMapa::getAreasYmr), t, &tcpClient::getAreasYmr);
        connect(a, qOverload<QObject*>(&sMapa::getPontosReferencia), t, &tcpClient::getPontosReferencia);
        connect(c, &comandos::getAreaMinimaOk, a, &sMapa::getAreaMinimaOk);
        connect(c, &comandos::getPontosRotaOk, a, &sMapa::getPontosRotaOk);
        connect(c, &comandos::getPontosAreaOk, a, &sMapa::getPontosAreaOk);
        connect(c, &comandos::inserirAreaOk, a, &sMapa::ocultarArea);
        connect(c, &comandos::inserirPontoReferenciaOk, a, &sMapa::ocultarPontoReferencia);
        connect(c, &comandos::inserirAtualizarAreasYmrOk, a, &sMapa::ocultarAreaYmr);

        connect(rota, &frmCadRota::adicionarRota, a, &sMapa::adicionarRota);
        connect(rota, &frmCadRota::criarRotaPontos, a, &sMapa::criarRotaPontos);
        connect(rota, &frmCadRota::getRotas, t, &tcpClient::getRotas);
        connect(rota, &frmCadRota::getPontosRota, t, &tcpClient::getPontosRota);
        connect(rota, &frmCadRota::excluirRota, t, &tcpClient::excluirRota);
        connect(c, &comandos::getRotasOk, rota, &frmCadRota::getRotasOk);
        connect(area, &frmCadArea::getAreas, t, &tcpClient::getAreas);
        connect(area, &frmCadArea::excluirArea, t, &tcpClient::excluirArea);
        connect(c, &comandos::getAreasOk, area, &frmCadArea::getAreasOk);
        connect(area, &frmCadArea::exibirArea, a, &sMapa::exibirArea);
        connect(area, &frmCadArea::removerArea, a, &sMapa::removerArea);
        connect(ponto, &frmCadPontoReferencia::getPontosReferencia, t, &tcpClient::getPontosReferencia);
        connect(ponto, &frmCadPontoReferencia::excluirPontoReferencia, t, &tcpClient::excluirPontoReferencia);
        connect(c, &comandos::getPontosReferenciaOk, ponto, &frmCadPontoReferencia::getPontosReferenciaOk);
        connect(ponto, &frmCadPontoReferencia::adicionarPontoReferencia, a, [a] { a->adicionarPontoReferencia(); });
        connect(ponto, &frmCadPontoReferencia::exibirPontoReferencia, a, &sMapa::exibirPontoReferencia);
        connect(ponto, &frmCadPontoReferencia::removerPontoReferencia, a, &sMapa::removerPontoReferencia);
        connect(ponto, &frmCadPontoReferencia::editar_ponto_referencia, a, &sMapa::editar_ponto_referencia);
        connect(ymr, &frmCadAreaYmr::getAreasYmr, t, &tcpClient::getAreasYmr);
        connect(c, &comandos::getAreasYmrOk, ymr, &frmCadAreaYmr::getAreasYmrOk);
        connect(ymr, &frmCadAreaYmr::excluirAreaYmr, t, &tcpClient::excluirAreaYmr);
        connect(ymr, &frmCadAreaYmr::adicionarAreaYmr, a, [a] { a->adicionarAreaYmr(); });
        connect(ymr, &frmCadAreaYmr::exibirAreaYmr, a, &sMapa::exibirAreaYmr);
        connect(ymr, &frmCadAreaYmr::removerAreaYmr, a, &sMapa::removerAreaYmr);
        connect(ymr, &frmCadAreaYmr::editarAreaYmr, a, &sMapa::editarAreaYmr);
    }

    // A register opened, its list answered.
    template <class J> QListWidget* abrir(J* janela, const char* lista)
    {
        janela->setWindowModality(Qt::NonModal);
        janela->show();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(janela->isEnabled(), 10000); }();
        return janela->template findChild<QListWidget*>(QLatin1String(lista));
    }

    void clicar(QWidget* janela, const char* botao)
    {
        auto* b = janela->findChild<QPushButton*>(QLatin1String(botao));
        QVERIFY(b);
        b->click();
    }

    uint32_t novaRota(const QString& nome, uint32_t raio)
    {
        e->principal.inserirRota2(this, nome, raio, {ponto(-49.3, -25.4), ponto(-49.31, -25.41)}, false);
        uint32_t id = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (auto it = servico->cadastros().rotas.cbegin(); it != servico->cadastros().rotas.cend(); ++it)
                    if (it->nome == nome)
                        id = it.key();
                return id != 0;
            },
            10000);
        return id;
    }

    // The point of this name at the service, in the cache.
    uint32_t novoPonto(const QString& nome)
    {
        e->principal.inserirPontoReferencia(this, nome, QStringLiteral("desc"), -25.40, -49.30, -25.41, -49.29,
                                            QStringLiteral("509 = 1 "), 1);
        esperarPedido(38);
        e->principal.getPontosReferencia(this);
        uint32_t id = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (const dadosPontoReferencia& p : e->conf.getPontosReferencia(false, false))
                    if (p.getPorenome() == nome)
                        id = p.getPoreoid();
                return id != 0;
            },
            10000);
        return id;
    }

    uint32_t novaAreaYmr(const QString& nome)
    {
        e->principal.inserirAtualizarAreaYmr(this, 0, nome, QStringLiteral("desc"), -25.40, -49.30, -25.41, -49.29,
                                             false, 0);
        esperarPedido(191);
        e->principal.getAreasYmr(this);
        uint32_t id = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (const dadosAreaYmr& a : e->conf.getAreasYmr())
                    if (a.getAreymrnome() == nome)
                        id = a.getAreymroid();
                return id != 0;
            },
            10000);
        return id;
    }

    uint32_t novaArea(const QString& nome)
    {
        QList<ponto> v = {ponto(-49.30, -25.40), ponto(-49.29, -25.40), ponto(-49.30, -25.41)};
        e->principal.inserirArea(this, nome, v, false, 0);
        uint32_t id = 0;
        (void)QTest::qWaitFor(
            [&] {
                for (auto it = servico->cadastros().areas.cbegin(); it != servico->cadastros().areas.cend(); ++it)
                    if (it->nome == nome)
                        id = it.key();
                return id != 0;
            },
            10000);
        return id;
    }

    // The stored route drawn for editing (or only shown), every point on the map.
    void pedirRota(uint32_t id, bool editar)
    {
        QSignalSpy desenhada(&mapa(), &sMapa::rotaDesenhada);
        e->principal.getPontosRota(mapa().getCadRota(), id, editar);
        QTRY_VERIFY_WITH_TIMEOUT(!desenhada.isEmpty() && !mapa().isDesenhandoRota(), 10000);
        QVERIFY(mapa().getUltimoPontoRota());
        if (editar)
            QCOMPARE(mapa().getRotoid(), id);
    }
    void editarRota(uint32_t id) { pedirRota(id, true); }

    // Waits until no write of the map's records is unanswered.
    void esperarGravacoes()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!e->conf.gravacoes()->pendenteTipo(QStringLiteral("rota"))
                                     && !e->conf.gravacoes()->pendenteTipo(QStringLiteral("pontoReferencia"))
                                     && !e->conf.gravacoes()->pendenteTipo(QStringLiteral("areaYmr"))
                                     && !e->conf.gravacoes()->pendenteTipo(QStringLiteral("area")),
                                 10000);
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        servico = new testservice::ServicoTeste;
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(3);
        servico->setPermissoes(~quint64(0), ~quint64(0), ~quint64(0));
        QVERIFY(servico->iniciar());
        e = new Estacao(servico->porta());
        m = new MapaLigado(*e);
        ligar();
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);
        rota3 = novaRota(QStringLiteral("Rota 3 Sao Paulo - Campinas"), 70);
        rotaOutra = novaRota(QStringLiteral("Rota Outra"), 300);
        QVERIFY(rota3 != 0 && rotaOutra != 0);
        e->principal.getRotas(mapa().getCadRota());
        QTRY_VERIFY_WITH_TIMEOUT(e->conf.getRota(rota3).size() > 4 && e->conf.getRota(rotaOutra).size() > 4, 10000);
    }

    void cleanupTestCase()
    {
        delete m;
        delete e;
        delete servico;
    }

    void init()
    {
        servico->limparRespostas();
        mapa().cancelarDesenho();
        e->conf.permissaoVisualizacao = ~quint64(0);
        quadro(-49.2, -25.5);
        servico->limparQuadros();
    }

    void cleanup()
    {
        for (quint16 c : {25, 34, 38, 39, 40, 41, 190, 191, 192, 267, 268, 274})
            servico->liberar(c);
        esperarGravacoes();
        for (QWidget* w : {static_cast<QWidget*>(mapa().getCadRota()), static_cast<QWidget*>(mapa().getCadArea()),
                           static_cast<QWidget*>(mapa().getCadPontoReferencia()),
                           static_cast<QWidget*>(mapa().getCadAreaYmr())})
            w->hide();
    }

    // After "Editar" of a stored record (saved, cancelled or left open), each new entry of the
    // same tool saves as an insert and the stored record gets nothing.
    void novaEntradaAposEditar_data()
    {
        QTest::addColumn<QString>("ferramenta");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("entrada");
        for (const char* fim : {"salva", "cancelada", "aberta"})
            for (const char* entrada : {"pontos atuais", "importacao KML", "Adicionar", "exibir outra"})
                QTest::newRow(qPrintable(QStringLiteral("rota %1, %2").arg(fim, QString::fromUtf8(entrada))))
                    << "rota" << fim << QString::fromUtf8(entrada);
        for (const char* ferramenta : {"ponto", "ymr"})
            for (const char* fim : {"salva", "cancelada"})
                for (const char* entrada : {"Adicionar", "cliques"})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3").arg(ferramenta, fim, entrada)))
                        << ferramenta << fim << entrada;
    }

    void novaEntradaAposEditar()
    {
        QFETCH(QString, ferramenta);
        QFETCH(QString, fim);
        QFETCH(QString, entrada);
        const bool salva = fim == QLatin1String("salva");
        ModalBoxes caixas;
        QString nomeVisto;
        int raioVisto = -1;
        if (ferramenta == QLatin1String("rota")) {
            mapa().actDesenharRota->setChecked(true);
            editarRota(rota3);
            if (fim != QLatin1String("aberta")) {
                caixas.aoAbrir([&](QDialog* d) {
                    campoNome(d)->setText(QStringLiteral("Rota 3 Norte"));
                    salva ? d->accept() : d->reject();
                });
                mapa().salvar();
                if (salva)
                    QCOMPARE(esperarPedido(267).bloco.lerU32(0), rota3);
                esperarGravacoes();
            }
            servico->limparQuadros();
            if (entrada == QLatin1String("pontos atuais")) {
                QList<QStringList> linhas{QStringList()};
                for (int i = 0; i < 3; ++i) {
                    QStringList l;
                    for (int c = 0; c < 14; ++c)
                        l << QString();
                    l[0] = QStringLiteral("p%1").arg(i);
                    l[5] = QString::number(-25.5 - i * 0.01);
                    l[6] = QString::number(-49.2 - i * 0.01);
                    linhas << l;
                }
                mapa().desenharRelatorioPosicoes(linhas);
                QVERIFY(mapa().getUltimoPontoRelatorio());
                mapa().criarRotaComPontos();
            } else if (entrada == QLatin1String("importacao KML")) {
                mapa().getCadRota()->criarRotaPontos({ponto(-49.1, -25.1), ponto(-49.15, -25.15)});
                QTRY_VERIFY_WITH_TIMEOUT(!mapa().isDesenhandoRota(), 10000);
            } else if (entrada == QLatin1String("Adicionar")) {
                clicar(mapa().getCadRota(), "btnAdicionar");
                quadro(-49.21, -25.51);
                mapa().insPontoRota();
            } else {
                pedirRota(rotaOutra, false);
            }
            QVERIFY(mapa().actDesenharRota->isChecked());
            caixas.aoAbrir([&](QDialog* d) {
                nomeVisto = campoNome(d)->text();
                raioVisto = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"))->value();
                campoNome(d)->setText(QStringLiteral("Trajeto novo"));
                d->accept();
            });
            mapa().salvar();
            const Quadro q = esperarPedido(268);
            QVERIFY2(q.valido(), qPrintable(q.erro));
            QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("Trajeto novo"));
            const bool importada = entrada == QLatin1String("importacao KML");
            QCOMPARE(nomeVisto, importada ? QStringLiteral("Rota importada") : QStringLiteral("novo"));
            QCOMPARE(raioVisto, importada ? 100 : 200);
            QTest::qWait(100);
            QVERIFY(pedidos(267).isEmpty());
            QCOMPARE(servico->cadastros().rotas.value(rota3).nome, QStringLiteral("Rota 3 Sao Paulo - Campinas"));
            return;
        }
        const bool ponto = ferramenta == QLatin1String("ponto");
        QAction* modo = ponto ? mapa().actDesenharPontoReferencia : mapa().actDesenharAreaYmr;
        const uint32_t id = ponto ? novoPonto(QStringLiteral("Cliente Centro %1").arg(QTest::currentDataTag()))
                                  : novaAreaYmr(QStringLiteral("Ymr %1").arg(QTest::currentDataTag()));
        QVERIFY(id != 0);
        servico->limparQuadros();
        modo->setChecked(true);
        QWidget* cadastro = ponto ? static_cast<QWidget*>(mapa().getCadPontoReferencia())
                                  : static_cast<QWidget*>(mapa().getCadAreaYmr());
        QListWidget* lista = ponto ? abrir(mapa().getCadPontoReferencia(), "lista")
                                   : abrir(mapa().getCadAreaYmr(), "lstwAreaYmr");
        QVERIFY(lista && linhaDe(lista, id));
        linhaDe(lista, id)->setSelected(true);
        const int codigoAtualizar = ponto ? 39 : 191;
        caixas.aoAbrir([&](QDialog* d) {
            campoNome(d)->setText(QStringLiteral("Renomeado"));
            if (!salva)
                d->reject();
            else if (ponto)
                aceitarPonto(d);
            else
                d->accept();
        });
        clicar(cadastro, "btnEditar");
        if (salva) {
            QCOMPARE(esperarPedido(codigoAtualizar).bloco.lerU32(0), id);
            esperarGravacoes();
        }
        QTest::qWait(100);
        servico->limparQuadros();
        // The acknowledgement of a Ymr area's save ends its drawing: drawn again.
        if (salva && !ponto)
            QTRY_VERIFY_WITH_TIMEOUT(!modo->isChecked(), 10000);
        modo->setChecked(true);
        if (entrada == QLatin1String("cliques")) {
            if (ponto) {
                mapa().setPontoReferencia(QPoint(100, 100));
                mapa().setPontoReferencia(QPoint(160, 130));
            } else {
                mapa().setAreaYmr(QPoint(100, 100));
                mapa().setAreaYmr(QPoint(300, 300));
            }
        } else if (!ponto) {
            // With the drawing on, Adicionar saves the rectangle drawn.
            mapa().setAreaYmr(QPoint(100, 100));
        }
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = campoNome(d)->text();
            campoNome(d)->setText(QStringLiteral("Novo Oeste"));
            ponto ? aceitarPonto(d) : d->accept();
        });
        if (entrada == QLatin1String("cliques"))
            mapa().salvar();
        else
            clicar(cadastro, "btnAdicionar");
        const Quadro q = esperarPedido(ponto ? 38 : 191);
        QVERIFY2(q.valido(), qPrintable(q.erro));
        if (ponto) {
            QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("Novo Oeste"));
            QTest::qWait(100);
            QVERIFY(pedidos(39).isEmpty());
        } else {
            QCOMPARE(q.bloco.lerU32(0), 0u);
            QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Novo Oeste"));
        }
        QVERIFY(nomeVisto != QLatin1String("Renomeado"));
        QVERIFY(!nomeVisto.startsWith(QLatin1String("Cliente Centro")) && !nomeVisto.startsWith(QLatin1String("Ymr ")));
    }

    // A route's second save starts from the first: the dialog offers the name and radius
    // saved, and they go out again; Salvar while the first is unanswered sends nothing.
    void segundoSalvarDaRota()
    {
        mapa().actDesenharRota->setChecked(true);
        editarRota(rota3);
        servico->reter(267);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            campoNome(d)->setText(QStringLiteral("Rota 3 Leste"));
            auto* raio = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"));
            raio->setFocus();
            raio->selectAll();
            QTest::keyClicks(raio, QStringLiteral("100"));
            d->accept();
        });
        mapa().salvar();
        const Quadro primeiro = esperarPedido(267);
        QCOMPARE(primeiro.bloco.lerTexto(1), QStringLiteral("Rota 3 Leste"));
        QCOMPARE(primeiro.bloco.lerU32(2), 100u);
        // Held: Salvar waits and says why.
        QVERIFY(!mapa().actSalvar->isEnabled());
        caixas.limpar();
        mapa().salvar();
        QTest::qWait(200);
        QCOMPARE(caixas.quantidade(), 0);
        QCOMPARE(pedidos(267).size(), 1);
        // Edited again meanwhile: it starts from what was sent.
        QString nomeVisto;
        int raioVisto = -1;
        editarRota(rota3);
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = campoNome(d)->text();
            raioVisto = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"))->value();
            d->reject();
        });
        mapa().salvar();
        QCOMPARE(nomeVisto, QStringLiteral("Rota 3 Leste"));
        QCOMPARE(raioVisto, 100);
        servico->liberar(267);
        QTRY_VERIFY_WITH_TIMEOUT(!e->conf.gravacoes()->pendenteTipo(QStringLiteral("rota")), 10000);
        // Accepted: the cache holds it, and the register lists it so.
        QCOMPARE(e->conf.getRota(rota3).value(1), QStringLiteral("Rota 3 Leste"));
        QCOMPARE(e->conf.getRota(rota3).value(2), QStringLiteral("100"));
        QListWidget* rotas = mapa().getCadRota()->findChild<QListWidget*>(QStringLiteral("lista"));
        QVERIFY(rotas && linhaDe(rotas, rota3));
        QVERIFY(linhaDe(rotas, rota3)->text().contains(QStringLiteral("Rota 3 Leste Raio: 100")));
        nomeVisto.clear();
        raioVisto = -1;
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = campoNome(d)->text();
            raioVisto = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"))->value();
            d->accept();
        });
        mapa().salvar();
        QCOMPARE(nomeVisto, QStringLiteral("Rota 3 Leste"));
        QCOMPARE(raioVisto, 100);
        const Quadro segundo = esperarPedido(267, 2);
        QVERIFY(segundo.valido());
        QCOMPARE(segundo.bloco.lerU32(0), rota3);
        QCOMPARE(segundo.bloco.lerTexto(1), QStringLiteral("Rota 3 Leste"));
        QCOMPARE(segundo.bloco.lerU32(2), 100u);
    }

    // A refused delete removes nothing (the row, the drawing on every map, the cache); an
    // accepted one removes the record from all of them at once.
    // A new route saved, then saved again once accepted: the second save updates the route the
    // first stored, never inserts another.
    void rotaNovaSalvaDuasVezes()
    {
        mapa().actDesenharRota->setChecked(true);
        ModalBoxes caixas;
        clicar(mapa().getCadRota(), "btnAdicionar");
        quadro(-49.21, -25.51);
        mapa().insPontoRota();
        caixas.aoAbrir([](QDialog* d) {
            campoNome(d)->setText(QStringLiteral("Trajeto duplo"));
            d->accept();
        });
        mapa().salvar();
        QVERIFY(esperarPedido(268).valido());
        esperarGravacoes();
        uint32_t novo = 0;
        for (auto it = servico->cadastros().rotas.cbegin(); it != servico->cadastros().rotas.cend(); ++it)
            if (it->nome == QLatin1String("Trajeto duplo"))
                novo = it.key();
        QVERIFY(novo != 0);
        QString nomeVisto;
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = campoNome(d)->text();
            campoNome(d)->setText(QStringLiteral("Trajeto duplo B"));
            d->accept();
        });
        mapa().salvar();
        QCOMPARE(nomeVisto, QStringLiteral("Trajeto duplo"));
        const Quadro q = esperarPedido(267);
        QVERIFY2(q.valido(), qPrintable(q.erro));
        QCOMPARE(q.bloco.lerU32(0), novo);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Trajeto duplo B"));
        QCOMPARE(pedidos(268).size(), 1);
    }

    void exclusao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("aceita");
        for (const char* tipo : {"rota", "area", "pontoReferencia", "areaYmr"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 recusada").arg(tipo))) << tipo << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 aceita").arg(tipo))) << tipo << true;
        }
    }

    void exclusao()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, aceita);
        sMapa outroMapa(nullptr, &e->conf);
        const QString nome = QStringLiteral("Excluir %1").arg(QTest::currentDataTag());
        uint32_t id = 0;
        int codigo = 0;
        QWidget* cadastro = nullptr;
        QListWidget* lista = nullptr;
        std::function<bool(sMapa&)> desenhado;
        if (tipo == QLatin1String("rota")) {
            id = novaRota(nome, 200);
            codigo = 25;
            cadastro = mapa().getCadRota();
            lista = abrir(mapa().getCadRota(), "lista");
            pedirRota(id, false);
            desenhado = [](sMapa& a) { return a.getUltimoPontoRota() != nullptr; };
        } else if (tipo == QLatin1String("area")) {
            id = novaArea(nome);
            codigo = 34;
            cadastro = mapa().getCadArea();
            lista = abrir(mapa().getCadArea(), "lista");
            desenhado = [id](sMapa& a) {
                for (graphicsImagemArea* i : a.getAreas())
                    if (i->areoid == id)
                        return true;
                return false;
            };
            mapa().exibirArea({id});
            QTRY_VERIFY_WITH_TIMEOUT(desenhado(mapa()), 10000);
        } else if (tipo == QLatin1String("pontoReferencia")) {
            id = novoPonto(nome);
            codigo = 40;
            cadastro = mapa().getCadPontoReferencia();
            lista = abrir(mapa().getCadPontoReferencia(), "lista");
            mapa().exibirPontoReferencia({id});
            outroMapa.exibirPontoReferencia({id});
            desenhado = [id](sMapa& a) {
                for (graphicsImagemPontoReferencia* i : a.getPontosReferencia())
                    if (i->pore.getPoreoid() == id)
                        return true;
                return false;
            };
        } else {
            id = novaAreaYmr(nome);
            codigo = 192;
            cadastro = mapa().getCadAreaYmr();
            lista = abrir(mapa().getCadAreaYmr(), "lstwAreaYmr");
            mapa().exibirAreaYmr({id});
            outroMapa.exibirAreaYmr({id});
            desenhado = [id](sMapa& a) {
                for (graphicsImagemAreaYmr* i : a.getAreasYmr())
                    if (i->areaYmr.getAreymroid() == id)
                        return true;
                return false;
            };
        }
        QVERIFY(id != 0 && lista);
        QVERIFY(linhaDe(lista, id));
        QVERIFY(desenhado(mapa()));
        const bool emOutro = tipo == QLatin1String("pontoReferencia") || tipo == QLatin1String("areaYmr");
        if (emOutro)
            QVERIFY(desenhado(outroMapa));
        auto noCache = [&] {
            if (tipo == QLatin1String("pontoReferencia"))
                return e->conf.getPontoReferencia(id).getPoreoid() == id;
            if (tipo == QLatin1String("areaYmr"))
                return e->conf.getAreaYmr(id).getAreymroid() == id;
            const QList<QStringList> linhas =
                tipo == QLatin1String("rota") ? e->conf.getRotas() : e->conf.getAreas();
            for (int i = 1; i < linhas.size(); ++i)
                if (linhas.at(i).value(0).toUInt() == id)
                    return true;
            return false;
        };
        QVERIFY(noCache());
        if (!aceita)
            servico->enfileirarResposta(quint16(codigo), Resposta::nack(QStringLiteral("Recusado")));
        QSignalSpy aceitos(&e->cmd, &comandos::comandoAceito);
        QSignalSpy recusados(&e->cmd, &comandos::comandoRecusado);
        linhaDe(lista, id)->setSelected(true);
        lista->setCurrentItem(linhaDe(lista, id));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        clicar(cadastro, "btnExcluir");
        QCOMPARE(esperarPedido(codigo).bloco.lerU32(0), id);
        // The answer handled.
        auto respondido = [&](const QSignalSpy& s) {
            for (const QList<QVariant>& a : s)
                if (a.at(0).toInt() == codigo)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(respondido(aceita ? aceitos : recusados), 10000);
        QCOMPARE(linhaDe(lista, id) != nullptr, !aceita);
        QCOMPARE(desenhado(mapa()), !aceita);
        if (emOutro)
            QCOMPARE(desenhado(outroMapa), !aceita);
        QCOMPARE(noCache(), !aceita);
    }

    // A route deleted while it is edited on the map: Salvar sends nothing for it.
    void rotaExcluidaEmEdicao()
    {
        const uint32_t id = novaRota(QStringLiteral("Rota a excluir"), 200);
        QVERIFY(id != 0);
        QListWidget* lista = abrir(mapa().getCadRota(), "lista");
        QVERIFY(lista && linhaDe(lista, id));
        mapa().actDesenharRota->setChecked(true);
        editarRota(id);
        mapa().getCadRota()->show();
        lista = abrir(mapa().getCadRota(), "lista");
        linhaDe(lista, id)->setSelected(true);
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        clicar(mapa().getCadRota(), "btnExcluir");
        QCOMPARE(esperarPedido(25).bloco.lerU32(0), id);
        esperarGravacoes();
        QVERIFY(!servico->cadastros().rotas.contains(id));
        caixas.aoAbrir([](QDialog* d) { d->accept(); });
        servico->limparQuadros();
        mapa().salvar();
        QTest::qWait(200);
        QVERIFY(pedidos(267).isEmpty());
        QCOMPARE(mapa().getRotoid(), 0u);
    }

    // A point or Ymr area edited again while its save is unanswered starts from what was sent;
    // the cache takes the change when the service accepts it, and keeps what it held when the
    // service refuses it.
    void editarDuasVezes_data()
    {
        QTest::addColumn<bool>("ponto");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("ponto aceito") << true << true;
        QTest::newRow("ponto recusado") << true << false;
        QTest::newRow("ymr aceita") << false << true;
        QTest::newRow("ymr recusada") << false << false;
    }

    void editarDuasVezes()
    {
        QFETCH(bool, ponto);
        QFETCH(bool, aceita);
        const QString antigo = QStringLiteral("Duas vezes %1").arg(QTest::currentDataTag());
        const uint32_t id = ponto ? novoPonto(antigo) : novaAreaYmr(antigo);
        QVERIFY(id != 0);
        servico->limparQuadros();
        QWidget* cadastro = ponto ? static_cast<QWidget*>(mapa().getCadPontoReferencia())
                                  : static_cast<QWidget*>(mapa().getCadAreaYmr());
        QListWidget* lista = ponto ? abrir(mapa().getCadPontoReferencia(), "lista")
                                   : abrir(mapa().getCadAreaYmr(), "lstwAreaYmr");
        QVERIFY(lista && linhaDe(lista, id));
        linhaDe(lista, id)->setSelected(true);
        const quint16 codigo = ponto ? 39 : 191;
        const quint16 lista_ = ponto ? 41 : 190;
        if (!aceita)
            servico->enfileirarResposta(codigo, Resposta::nack(QStringLiteral("Recusado")));
        servico->reter(codigo);
        servico->reter(lista_);
        const QString novo = QStringLiteral("Renomeado %1").arg(ponto ? "P" : "Y");
        ModalBoxes caixas;
        caixas.aoAbrir([&](QDialog* d) {
            campoNome(d)->setText(novo);
            ponto ? aceitarPonto(d) : d->accept();
        });
        clicar(cadastro, "btnEditar");
        QCOMPARE(esperarPedido(codigo).bloco.lerU32(0), id);
        QString visto;
        caixas.aoAbrir([&](QDialog* d) {
            visto = campoNome(d)->text();
            d->reject();
        });
        clicar(cadastro, "btnEditar");
        QCOMPARE(visto, novo);
        QSignalSpy fim(e->conf.gravacoes(), &gravacoesPendentes::terminada);
        servico->liberar(codigo);
        QTRY_VERIFY_WITH_TIMEOUT(!fim.isEmpty(), 10000);
        const QString guardado = ponto ? e->conf.getPontoReferencia(id).getPorenome()
                                       : e->conf.getAreaYmr(id).getAreymrnome();
        QCOMPARE(guardado, aceita ? novo : antigo);
        if (ponto)
            QVERIFY(linhaDe(lista, id)->text().endsWith(aceita ? novo : antigo));
        caixas.aoAbrir([&](QDialog* d) {
            visto = campoNome(d)->text();
            d->reject();
        });
        clicar(cadastro, "btnEditar");
        QCOMPARE(visto, aceita ? novo : antigo);
        servico->liberar(lista_);
    }

    // Two colour changes of the same vehicles in flight, the first refused: the second,
    // accepted, colour stays.
    void coresEmVoo()
    {
        frmConfigurarIconeVeiculo dialogo(nullptr, &e->conf);
        connect(&dialogo, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos, &e->principal,
                &tcpClient::configurarCorIconeVeiculos);
        connect(&e->cmd, &comandos::configurarCorIconeVeiculosOk, &dialogo,
                &frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk);
        connect(&e->cmd, &comandos::comandoRecusado, &dialogo, &frmConfigurarIconeVeiculo::comandoRecusado);
        auto alterar = [&](int indice) {
            dialogo.limpar();
            dialogo.carregarVeiculos();
            for (int i = 0; i < dialogo.lstwVeiculos->count(); ++i)
                dialogo.lstwVeiculos->item(i)->setSelected(true);
            dialogo.cmbIcone->setCurrentIndex(indice);
            dialogo.on_btnAlterarIcone_clicked();
        };
        QList<uint32_t> ids;
        for (const dadosVeiculo& v : e->conf.getVeiculos())
            ids << v.getVeioid();
        QVERIFY(!ids.isEmpty());
        ModalBoxes caixas;
        servico->enfileirarResposta(274, Resposta::nack(QStringLiteral("Recusado")));
        servico->reter(274);
        alterar(10);   // "Verde", 6
        alterar(11);   // "Vermelho", 8
        esperarPedido(274, 2);
        for (uint32_t id : ids)
            QCOMPARE(e->conf.getVeiculo(id).getVeiCorIcone(), uint8_t(8));
        servico->liberar(274);
        QVERIFY(caixas.esperar(1, 10000));
        QTest::qWait(200);
        for (uint32_t id : ids)
            QCOMPARE(e->conf.getVeiculo(id).getVeiCorIcone(), uint8_t(8));
    }
};

QTEST_MAIN(tst_mapaedicao)
#include "tst_mapaedicao.moc"
