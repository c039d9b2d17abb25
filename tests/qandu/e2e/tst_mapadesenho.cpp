// Drawing on the map against a logged-in station: routes, reference points, areas and Ymr
// areas saved through their dialogs, the requests checked as the service read them, and
// the acknowledgements that end a drawing.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QSpinBox>
#include <QtTest>
#include <cmath>
#include <cstring>

#include "anexos.h"
#include "cadastros.h"
#include "core/sdebug.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadrota.h"
#include "geo/frmpontoreferencia.h"
#include "mapaligado.h"
#include "map/graphicsitens.h"
#include "map/graphicsviewmapa.h"
#include "map/servmapa.h"
#include "modalboxes.h"
#include "map/frmconfigurariconeveiculo.h"
#include "map/frmlocalizarendereco.h"
#include "onboardareas/frmareaymr.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitem.h"
#include "widgets/textoregra.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("desenho@vorlak.com.br");
const QString SENHA = QStringLiteral("pw");

// What a stored name belongs to.
enum Desenho { DesenhoRota, DesenhoPonto, DesenhoAreaYmr };

// One route record as the protocol lays it out: the name in 512 bytes padded with zeros,
// the radius (32 bits), the longitude and the latitude (IEEE doubles), little-endian.
QByteArray registroRota(const QByteArray& nome, quint32 raio, double longitude, double latitude)
{
    QByteArray r = nome.leftJustified(512, '\0', true);
    for (int i = 0; i < 4; ++i)
        r.append(char((raio >> (8 * i)) & 0xFF));
    for (double v : {longitude, latitude}) {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i)
            r.append(char((bits >> (8 * i)) & 0xFF));
    }
    return r;
}

} // namespace

class tst_mapadesenho : public QObject
{
    Q_OBJECT

    testservice::ServicoTeste* servico = nullptr;
    Estacao* e = nullptr;
    MapaLigado* m = nullptr;

    sMapa& mapa() { return m->mapa; }

    void quadro(double cx, double cy, uint64_t z)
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

    // The first frame of a code sent since the last clear, waited for.
    Quadro esperarPedido(int codigo, int n = 1)
    {
        (void)QTest::qWaitFor([&] { return pedidos(codigo).size() >= n; }, 10000);
        const QList<Quadro> r = pedidos(codigo);
        if (r.size() < n)
            qWarning("pedido %d não chegou", codigo);
        return r.value(n - 1);
    }

    // Picks the first item in the dialog's first action row and confirms it once the handler
    // has returned; the composed text of that row.
    static QString escolherAcao(QDialog* d)
    {
        auto* jan = qobject_cast<frmPontoReferencia*>(d);
        QString texto;
        if (jan && !jan->linhasAcao().isEmpty()) {
            sFrameEventoItem* linha = jan->linhasAcao().first();
            if (linha->cboEvento->count() > 1) {
                linha->cboEvento->setCurrentIndex(1);
                linha->cboEventoAtivado(1);
            }
            texto = textoRegra::item(linha, textoRegra::Lado::Acao);
        }
        QTimer::singleShot(0, d, &QDialog::accept);
        return texto;
    }

    // The texts of the message boxes seen.
    static QStringList mensagens(const ModalBoxes& caixas)
    {
        QStringList r;
        for (const ModalBoxes::Caixa& c : caixas.caixas())
            if (c.classe == QLatin1String("QMessageBox"))
                r << c.texto;
        return r;
    }

    void ligar()
    {
        sMapa* a = &mapa();
        tcpClient* t = &e->principal;
        comandos* c = &e->cmd;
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
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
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
        // The main window marks a login by e-mail address; the station stands in for it.
        e->conf.setLoginEmail(LOGIN.contains(QLatin1Char('@')));
    }

    void cleanupTestCase()
    {
        delete m;
        delete e;
        delete servico;
    }

    void init()
    {
        mapa().cancelarDesenho();
        e->conf.permissaoVisualizacao = ~quint64(0);
        quadro(-49.2, -25.5, 610);
        servico->limparQuadros();
    }

    // A, B, C drawn and saved as "R1" with 200: 268 with the three records C, B, A; an
    // accented letter cannot be typed into the name.
    void rotaDesenhada()
    {
        mapa().actDesenharRota->setChecked(true);
        QVERIFY(mapa().actEditar->isChecked());
        const QList<QPair<double, double>> lugares = {{-49.2, -25.5}, {-49.21, -25.51}, {-49.22, -25.49}};
        for (int i = 1; i < lugares.size(); ++i) {
            quadro(lugares.at(i).first, lugares.at(i).second, 610);
            mapa().insPontoRota();
        }
        ModalBoxes caixas;
        QString nomeVisto;
        int raioVisto = 0;
        QString digitado;
        caixas.aoAbrir([&](QDialog* d) {
            auto* nome = d->findChild<QLineEdit*>(QStringLiteral("ledNome"));
            auto* raio = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"));
            nomeVisto = nome ? nome->text() : QString();
            raioVisto = raio ? raio->value() : -1;
            if (nome) {
                nome->clear();
                QTest::keyClicks(nome, QStringLiteral("R"));
                QTest::sendKeyEvent(QTest::Click, nome, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
                QTest::keyClicks(nome, QStringLiteral("1"));
                digitado = nome->text();
            }
            d->accept();
        });
        mapa().salvar();
        QCOMPARE(nomeVisto, QStringLiteral("novo"));
        QCOMPARE(raioVisto, 200);
        QCOMPARE(digitado, QStringLiteral("R1"));
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Salvar rota"));
        const Quadro q = esperarPedido(268);
        QVERIFY2(q.valido(), qPrintable(q.erro));
        QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("R1"));
        QCOMPARE(q.bloco.lerU32(1), 200u);
        QCOMPARE(q.bloco.lerU8(2), quint8(0));
        QByteArray esperado;
        for (int i = lugares.size() - 1; i >= 0; --i)
            esperado += registroRota(QByteArray(), 0, lugares.at(i).first, lugares.at(i).second);
        QCOMPARE(q.anexo.size(), 3 * 532);
        QCOMPARE(q.anexo, esperado);
    }

    // A stored route loaded for editing: its name and radius in the dialog, 267 with its id.
    void rotaEditada()
    {
        const QList<ponto> pontos = {ponto(-49.3, -25.4), ponto(-49.31, -25.41)};
        e->principal.inserirRota2(this, QStringLiteral("Guardada"), 300, pontos, false);
        const Quadro ins = esperarPedido(268);
        Q_UNUSED(ins);
        QTRY_VERIFY_WITH_TIMEOUT(!servico->cadastros().rotas.isEmpty(), 10000);
        uint32_t id = 0;
        for (auto it = servico->cadastros().rotas.cbegin(); it != servico->cadastros().rotas.cend(); ++it)
            if (it->nome == QLatin1String("Guardada"))
                id = it.key();
        QVERIFY(id != 0);
        e->principal.getRotas(mapa().getCadRota());
        QTRY_VERIFY_WITH_TIMEOUT(e->conf.getRota(id).size() > 4, 10000);
        e->principal.getPontosRota(mapa().getCadRota(), id, true);
        QTRY_COMPARE_WITH_TIMEOUT(mapa().getRotoid(), id, 10000);
        QVERIFY(mapa().actDesenharRota->isChecked());
        // Stored points come last index first: the frame ends on the first one.
        QCOMPARE(mapa().getServidorAtual()->CX, -49.3);
        ModalBoxes caixas;
        QString nomeVisto;
        int raioVisto = 0;
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = d->findChild<QLineEdit*>(QStringLiteral("ledNome"))->text();
            raioVisto = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"))->value();
            d->accept();
        });
        servico->limparQuadros();
        mapa().salvar();
        QCOMPARE(nomeVisto, QStringLiteral("Guardada"));
        QCOMPARE(raioVisto, 300);
        const Quadro q = esperarPedido(267);
        QCOMPARE(q.bloco.lerU32(0), id);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Guardada"));
        QVector<testservice::PontoRota> lidos;
        QVERIFY(testservice::lerPontosRota(q.anexo, &lidos));
        QCOMPARE(lidos.size(), 2);
        QCOMPARE(lidos.at(0).longitude, -49.3);
        QCOMPARE(lidos.at(1).longitude, -49.31);
    }

    // The save dialog's radius: a stored one outside 100..10000 is shown and sent as stored
    // while untouched; one the operator types is held to 100..10000.
    void raioDaRota_data()
    {
        QTest::addColumn<int>("guardado"); // 0: a new route
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<uint>("enviado");
        QTest::newRow("guardado 50, intocado") << 50 << QString() << 50u;
        QTest::newRow("guardado 20000, intocado") << 20000 << QString() << 20000u;
        QTest::newRow("guardado 20000, 5000 digitado") << 20000 << QStringLiteral("5000") << 5000u;
        QTest::newRow("guardado 20000, 30 digitado") << 20000 << QStringLiteral("30") << 100u;
        QTest::newRow("guardado 50, 60 digitado") << 50 << QStringLiteral("60") << 100u;
        QTest::newRow("nova, 50 digitado") << 0 << QStringLiteral("50") << 100u;
    }

    void raioDaRota()
    {
        QFETCH(int, guardado);
        QFETCH(QString, digitado);
        QFETCH(uint, enviado);
        uint32_t id = 0;
        if (guardado != 0) {
            const QString nome = QStringLiteral("Raio %1").arg(QTest::currentDataTag()).remove(QLatin1Char(','));
            e->principal.inserirRota2(this, nome, uint32_t(guardado), {ponto(-49.3, -25.4), ponto(-49.31, -25.41)},
                                      false);
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (auto it = servico->cadastros().rotas.cbegin(); it != servico->cadastros().rotas.cend(); ++it)
                        if (it->nome == nome)
                            id = it.key();
                    return id != 0;
                }(),
                10000);
            e->principal.getRotas(mapa().getCadRota());
            QTRY_COMPARE_WITH_TIMEOUT(e->conf.getRota(id).value(1), nome, 10000);
            QCOMPARE(e->conf.getRota(id).value(2).toInt(), guardado);
            e->principal.getPontosRota(mapa().getCadRota(), id, true);
            QTRY_COMPARE_WITH_TIMEOUT(mapa().getRotoid(), id, 10000);
        } else {
            mapa().actDesenharRota->setChecked(true);
            quadro(-49.21, -25.51, 610);
            mapa().insPontoRota();
        }
        ModalBoxes caixas;
        int raioVisto = -1;
        caixas.aoAbrir([&](QDialog* d) {
            auto* raio = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"));
            raioVisto = raio->value();
            if (!digitado.isNull()) {
                raio->setFocus();
                QTest::keyClick(raio, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(raio, digitado);
            }
            d->accept();
        });
        servico->limparQuadros();
        mapa().salvar();
        QCOMPARE(raioVisto, guardado != 0 ? guardado : 200);
        const Quadro q = esperarPedido(guardado != 0 ? 267 : 268);
        QVERIFY2(q.valido(), qPrintable(q.erro));
        if (guardado != 0) {
            QCOMPARE(q.bloco.lerU32(0), id);
            QCOMPARE(q.bloco.lerU32(2), quint32(enviado));
        } else {
            QCOMPARE(q.bloco.lerU32(1), quint32(enviado));
        }
    }

    // A stored route, reference point or Ymr area whose name the name rule would clean (two
    // inner blanks, a trailing blank, as an import may store it) saved untouched sends the
    // name as stored, byte for byte; a name the operator types goes out cleaned.
    void nomeGuardado_data()
    {
        QTest::addColumn<int>("desenho");
        QTest::addColumn<QString>("digitado"); // null: left alone
        QTest::addColumn<QByteArray>("enviado");
        const QString tipos[] = {QStringLiteral("rota"), QStringLiteral("ponto de referência"),
                                 QStringLiteral("área Ymr")};
        for (int desenho : {DesenhoRota, DesenhoPonto, DesenhoAreaYmr}) {
            const QString tipo = tipos[desenho];
            QTest::newRow(qPrintable(tipo + QStringLiteral(" intocada")))
                << desenho << QString() << QByteArray("Rota  dupla ");
            QTest::newRow(qPrintable(tipo + QStringLiteral(", nome digitado")))
                << desenho << QStringLiteral("  Rota   nova ") << QByteArray("Rota nova");
        }
    }

    void nomeGuardado()
    {
        QFETCH(int, desenho);
        QFETCH(QString, digitado);
        QFETCH(QByteArray, enviado);
        const QString guardado = QStringLiteral("Rota  dupla ");
        ModalBoxes caixas;
        QString nomeVisto;
        caixas.aoAbrir([&](QDialog* d) {
            auto* nome = d->findChild<QLineEdit*>(desenho == DesenhoAreaYmr ? QStringLiteral("ledtNome")
                                                                     : QStringLiteral("ledNome"));
            nomeVisto = nome->text();
            if (!digitado.isNull()) {
                nome->selectAll();
                QTest::keyClick(nome, Qt::Key_Delete);
                QTest::keyClicks(nome, digitado);
                QCOMPARE(nome->text(), digitado);
            }
            if (desenho == DesenhoPonto)
                escolherAcao(d);
            else
                d->accept();
        });
        if (desenho == DesenhoPonto) {
            dadosPontoReferencia pore(79, 0, guardado, "", -25.40, -49.30, -25.41, -49.29, "509 = 1 ", 1, "", 0);
            mapa().editar_ponto_referencia(pore);
            QCOMPARE(nomeVisto, guardado);
            const Quadro q = esperarPedido(39);
            QCOMPARE(q.bloco.lerU32(0), 79u);
            QCOMPARE(q.bloco.valor(1), enviado);
            return;
        }
        if (desenho == DesenhoAreaYmr) {
            dadosAreaYmr area(83, guardado, "", -25.4, -49.3, -25.41, -49.29, "", "", 0, 0);
            servico->limparQuadros();
            mapa().editarAreaYmr(area);
            QCOMPARE(nomeVisto, guardado);
            const Quadro q = esperarPedido(191);
            QCOMPARE(q.bloco.lerU32(0), 83u);
            QCOMPARE(q.bloco.valor(1), enviado);
            return;
        }
        const QList<ponto> pontos = {ponto(-49.3, -25.4), ponto(-49.31, -25.41)};
        uint32_t id = 0;
        const auto procurar = [&] {
            for (auto it = servico->cadastros().rotas.cbegin(); it != servico->cadastros().rotas.cend(); ++it)
                if (it->nome == guardado)
                    id = it.key();
            return id != 0;
        };
        if (!procurar()) {
            e->principal.inserirRota2(this, guardado, 300, pontos, false);
            QTRY_VERIFY_WITH_TIMEOUT(procurar(), 10000);
        }
        e->principal.getRotas(mapa().getCadRota());
        QTRY_COMPARE_WITH_TIMEOUT(e->conf.getRota(id).value(1), guardado, 10000);
        // Loaded for editing: the earlier row may have left the route's id on the map.
        e->principal.getPontosRota(mapa().getCadRota(), id, true);
        QTRY_VERIFY_WITH_TIMEOUT(mapa().getRotoid() == id && mapa().getUltimoPontoRota(), 10000);
        servico->limparQuadros();
        mapa().salvar();
        QCOMPARE(nomeVisto, guardado);
        const Quadro q = esperarPedido(267);
        QCOMPARE(q.bloco.lerU32(0), id);
        QCOMPARE(q.bloco.valor(1), enviado);
    }

    // An imported route: "Rota importada", radius 100 for the route and every point.
    void rotaImportada()
    {
        mapa().criarRotaPontos({ponto(-49.1, -25.1), ponto(-49.15, -25.15)});
        ModalBoxes caixas;
        QString nomeVisto;
        int raioVisto = 0;
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = d->findChild<QLineEdit*>(QStringLiteral("ledNome"))->text();
            raioVisto = d->findChild<QSpinBox*>(QStringLiteral("spnRaio"))->value();
            d->accept();
        });
        mapa().salvar();
        QCOMPARE(nomeVisto, QStringLiteral("Rota importada"));
        QCOMPARE(raioVisto, 100);
        const Quadro q = esperarPedido(268);
        QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("Rota importada"));
        QCOMPARE(q.bloco.lerU32(1), 100u);
        const QByteArray esperado = registroRota(QByteArray(), 100, -49.15, -25.15)
                                    + registroRota(QByteArray(), 100, -49.1, -25.1);
        QCOMPARE(q.anexo, esperado);
    }

    // An empty import draws nothing and keeps the frame.
    void rotaImportadaVazia()
    {
        mapa().criarRotaPontos({});
        QVERIFY(!mapa().getUltimoPontoRota());
        QCOMPARE(mapa().getServidorAtual()->CX, -49.2);
        QCOMPARE(mapa().getServidorAtual()->CY, -25.5);
    }

    // The boxes of a route save: one point, a blank name (the dialog comes back), no right.
    void rotaMensagens()
    {
        mapa().actDesenharRota->setChecked(true);
        {
            ModalBoxes caixas;
            caixas.aoAbrir([](QDialog* d) { d->accept(); });
            mapa().salvar();
            QCOMPARE(caixas.ultima().titulo, QStringLiteral("Erro"));
            QCOMPARE(caixas.ultima().texto, QStringLiteral("A rota deve possuir no mí\u00adnimo dois pontos!"));
        }
        mapa().insPontoRota();
        {
            ModalBoxes caixas;
            int vezes = 0;
            caixas.aoAbrir([&](QDialog* d) {
                ++vezes;
                d->findChild<QLineEdit*>(QStringLiteral("ledNome"))->setText(QStringLiteral("   "));
                d->accept();
            });
            caixas.aoAbrir([&](QDialog* d) {
                ++vezes;
                d->reject();
            });
            mapa().salvar();
            QCOMPARE(vezes, 2);
            QCOMPARE(caixas.caixas().at(1).texto, QStringLiteral("Nome inválido!"));
        }
        e->conf.permissaoVisualizacao = ~(quint64(1) << 8);
        {
            ModalBoxes caixas;
            mapa().salvar();
            QCOMPARE(caixas.quantidade(), 1);
            QCOMPARE(caixas.ultima().titulo, QStringLiteral("Restrição"));
            QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        }
        QTest::qWait(50);
        QVERIFY(pedidos(268).isEmpty() && pedidos(267).isEmpty());
    }

    // Clicks at (100, 100) and (160, 130): a 60 by 30 rectangle; saved through the dialog it
    // sends 38 with its corners and the composed action; this window's acknowledgement ends
    // the drawing, another window's leaves it on.
    void pontoReferencia()
    {
        mapa().actDesenharPontoReferencia->setChecked(true);
        mapa().setPontoReferencia(QPoint(100, 100));
        mapa().setPontoReferencia(QPoint(160, 130));
        graphicsImagemPontoReferencia* r = mapa().getImagemPontoReferencia();
        QVERIFY(r);
        QCOMPARE(r->rect(), QRectF(100, 100, 60, 30));
        const dadosPontoReferencia pore = r->pore;
        double lat2 = 0, lon2 = 0;
        mapa().pixelParaGrau(160, 130, 600, 600, 89500, 114500, lat2, lon2);
        QCOMPARE(pore.getPorelatitude2(), lat2);
        QCOMPARE(pore.getPorenome(), QStringLiteral("novo"));

        // Another window's insert acknowledgement leaves this drawing on.
        QObject outro;
        e->principal.inserirPontoReferencia(&outro, "Outro", "", -25.0, -49.0, -25.1, -48.9, "", 0);
        esperarPedido(38);
        QTest::qWait(200);
        QVERIFY(mapa().actDesenharPontoReferencia->isChecked());
        QVERIFY(mapa().getImagemPontoReferencia());
        servico->limparQuadros();

        ModalBoxes caixas;
        QString acao;
        caixas.aoAbrir([&](QDialog* d) { acao = escolherAcao(d); });
        mapa().salvar();
        const Quadro q = esperarPedido(38);
        QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("novo"));
        QVERIFY(std::fabs(q.bloco.lerReal(2) - pore.getPorelatitude1()) < 1e-6);
        QVERIFY(std::fabs(q.bloco.lerReal(3) - pore.getPorelongitude1()) < 1e-6);
        QVERIFY(std::fabs(q.bloco.lerReal(4) - pore.getPorelatitude2()) < 1e-6);
        QVERIFY(std::fabs(q.bloco.lerReal(5) - pore.getPorelongitude2()) < 1e-6);
        QVERIFY(!acao.trimmed().isEmpty());
        QCOMPARE(q.bloco.lerTexto(6), acao);
        QTRY_VERIFY_WITH_TIMEOUT(!mapa().actDesenharPontoReferencia->isChecked(), 10000);
        QVERIFY(!mapa().getImagemPontoReferencia());
    }

    // A stored point: the dialog opens with its name and 39 carries its id; each removal
    // call sends one audit record.
    void pontoReferenciaGuardado()
    {
        dadosPontoReferencia pore(77, 0, "Base", "desc", -25.40, -49.30, -25.41, -49.29, "509 = 1 ", 1, "", 0);
        ModalBoxes caixas;
        QString nomeVisto;
        caixas.aoAbrir([&](QDialog* d) {
            nomeVisto = d->findChild<QLineEdit*>(QStringLiteral("ledNome"))->text();
            escolherAcao(d);
        });
        mapa().editar_ponto_referencia(pore);
        QCOMPARE(nomeVisto, QStringLiteral("Base"));
        const Quadro q = esperarPedido(39);
        QCOMPARE(q.bloco.lerU32(0), 77u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Base"));
        mapa().removerPontoReferencia({77, 78});
        mapa().removerPontoReferencia({});
        const Quadro r = esperarPedido(449, 2);
        QCOMPARE(r.bloco.lerU32(0), 102u);
        QCOMPARE(r.bloco.lerTexto(1), QStringLiteral("REMOVER DO MAPA"));
        QCOMPARE(pedidos(449).size(), 2);
    }

    // A stored point whose width box the operator leaves alone keeps its longitude corners
    // (the box shows the width 8 % larger); a height change leaves them as stored, a centre
    // change moves them with it, a width the operator types is used.
    void pontoReferenciaLarguraGuardada_data()
    {
        QTest::addColumn<int>("altura");   // -1: left alone
        QTest::addColumn<QString>("longitudeSegundo"); // null: left alone
        QTest::addColumn<int>("largura");  // -1: left alone
        QTest::newRow("altura") << 2000 << QString() << -1;
        QTest::newRow("altura e centro") << 2000 << QStringLiteral("0.00") << -1;
        QTest::newRow("largura digitada") << -1 << QString() << 3000;
    }

    void pontoReferenciaLarguraGuardada()
    {
        QFETCH(int, altura);
        QFETCH(QString, longitudeSegundo);
        QFETCH(int, largura);
        const double lat1 = -25.4012345678, lon1 = -49.3087654321;
        const double lat2 = -25.4098765432, lon2 = -49.3001234567;
        dadosPontoReferencia pore(78, 0, "Deposito", "", lat1, lon1, lat2, lon2, "509 = 1 ", 1, "", 0);
        const int larguraGuardada = int(graphicsViewMapa::distanciaEntrePontos(lat1, lon1, lat1, lon2));
        ModalBoxes caixas;
        int larguraVista = -1;
        double centroAntes = 0, centroDepois = 0;
        caixas.aoAbrir([&](QDialog* d) {
            auto* jan = qobject_cast<frmPontoReferencia*>(d);
            larguraVista = jan->getLargura();
            centroAntes = (jan->getLongSupEsq() + jan->getLongInfDir()) / 2;
            if (altura >= 0)
                d->findChild<QSpinBox*>(QStringLiteral("spnAltura"))->setValue(altura);
            if (!longitudeSegundo.isNull())
                d->findChild<QLineEdit*>(QStringLiteral("ledLongSegundo"))->setText(longitudeSegundo);
            if (largura >= 0)
                d->findChild<QSpinBox*>(QStringLiteral("spnLargura"))->setValue(largura);
            centroDepois = textosParaGraus(d->findChild<QLineEdit*>(QStringLiteral("ledLongGrau"))->text(),
                                           d->findChild<QLineEdit*>(QStringLiteral("ledLongMinuto"))->text(),
                                           d->findChild<QLineEdit*>(QStringLiteral("ledLongSegundo"))->text());
            escolherAcao(d);
        });
        mapa().editar_ponto_referencia(pore);
        QCOMPARE(larguraVista, larguraGuardada + larguraGuardada * 8 / 100);
        const Quadro q = esperarPedido(39);
        QCOMPARE(q.bloco.lerU32(0), 78u);
        const double sLat1 = q.bloco.lerReal(3), sLon1 = q.bloco.lerReal(4);
        const double sLat2 = q.bloco.lerReal(5), sLon2 = q.bloco.lerReal(6);
        if (altura >= 0)
            QVERIFY(std::fabs(graphicsViewMapa::distanciaEntrePontos(sLat1, sLon1, sLat2, sLon1) - altura) < 1.0);
        if (largura >= 0) {
            const double metros = graphicsViewMapa::distanciaEntrePontos(sLat1, sLon1, sLat1, sLon2);
            QVERIFY2(std::fabs(metros - largura) < 0.01 * largura, qPrintable(QString::number(metros)));
            return;
        }
        if (longitudeSegundo.isNull()) {
            QCOMPARE(sLon1, lon1);
            QCOMPARE(sLon2, lon2);
        } else {
            // The stored east-west extent, around the typed centre.
            const double desvio = centroDepois - centroAntes;
            QVERIFY(std::fabs(desvio) > 1e-4);
            QVERIFY(qFuzzyCompare(sLon2 - sLon1, lon2 - lon1));
            QVERIFY(std::fabs(sLon1 - (lon1 + desvio)) < 1e-9);
        }
    }

    // A triangle below the service's minimum is refused with the truncated figures; a valid
    // one sends 32 with 16-byte vertices; showing it draws and centres at 9765.
    void areas()
    {
        mapa().actDesenharArea->setChecked(true);
        QTRY_COMPARE_WITH_TIMEOUT(mapa().valorAreaMinima(), 2500, 10000);
        QCOMPARE(pedidos(457).size(), 1);
        for (const QPoint& p : {QPoint(100, 100), QPoint(110, 100), QPoint(100, 110), QPoint(0, 50)})
            mapa().insPontoArea(p);
        QCOMPARE(mapa().getImagemArea()->pontos.size(), 3);
        {
            ModalBoxes caixas;
            mapa().salvar();
            const qint64 a = qint64(mapa().areaPoligono(mapa().getImagemArea()->pontos));
            QCOMPARE(caixas.ultima().texto,
                     QStringLiteral("A área deve ser maior que 2500 m².\nA área desenhada possui %1 m²").arg(a));
        }
        mapa().actDesenharArea->setChecked(false);
        mapa().actDesenharArea->setChecked(true);
        const QList<QPoint> cliques = {QPoint(100, 100), QPoint(300, 100), QPoint(100, 300)};
        for (const QPoint& p : cliques)
            mapa().insPontoArea(p);
        const QList<ponto> vertices = mapa().getImagemArea()->pontos;
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("ledNome"))->setText(QStringLiteral("  Area   um "));
            d->accept();
        });
        mapa().salvar();
        const Quadro q = esperarPedido(32);
        QCOMPARE(q.bloco.lerTexto(0), QStringLiteral("Area um"));
        QCOMPARE(q.anexo.size(), 3 * 16);
        QVector<testservice::VerticeArea> lidos;
        QVERIFY(testservice::lerVerticesArea(q.anexo, &lidos));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(lidos.at(i).longitude, vertices.at(i).x);
            QCOMPARE(lidos.at(i).latitude, vertices.at(i).y);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!mapa().actDesenharArea->isChecked(), 10000);
        uint32_t id = 0;
        for (auto it = servico->cadastros().areas.cbegin(); it != servico->cadastros().areas.cend(); ++it)
            if (it->nome == QLatin1String("Area um"))
                id = it.key();
        QVERIFY(id != 0);
        mapa().exibirArea({id});
        QTRY_COMPARE_WITH_TIMEOUT(mapa().getAreas().size(), 1, 10000);
        QCOMPARE(mapa().getAreas().first()->pontos.size(), 3);
        QCOMPARE(mapa().getServidorAtual()->Z, uint64_t(9765));
        QCOMPARE(mapa().getServidorAtual()->CX, vertices.at(0).x);
        mapa().removerArea({id, id});
        QVERIFY(mapa().getAreas().isEmpty());
    }

    // The Ymr square grows to the minimum; 191 goes with id 0, then with the stored id;
    // removal sends 449 with 103.
    void areasYmr()
    {
        mapa().actDesenharAreaYmr->setChecked(true);
        QTRY_COMPARE_WITH_TIMEOUT(mapa().valorAreaMinima(), 2500, 10000);
        mapa().setAreaYmr(QPoint(100, 100));
        graphicsImagemAreaYmr* r = mapa().getImagemAreaYmr();
        QVERIFY(r);
        const int lado = int(r->rect().width());
        QVERIFY(lado > 40);
        QVERIFY(mapa().areaRetangulo(r->areaYmr) >= 2500.0);
        ModalBoxes caixas;
        caixas.aoAbrir([](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Patio"));
            d->accept();
        });
        mapa().salvar();
        const Quadro q = esperarPedido(191);
        QCOMPARE(q.bloco.lerU32(0), 0u);
        QCOMPARE(q.bloco.lerTexto(1), QStringLiteral("Patio"));
        QTRY_VERIFY_WITH_TIMEOUT(!mapa().actDesenharAreaYmr->isChecked(), 10000);
        uint32_t id = 0;
        for (auto it = servico->cadastros().areasYmr.cbegin(); it != servico->cadastros().areasYmr.cend(); ++it)
            if (it->nome == QLatin1String("Patio"))
                id = it.key();
        QVERIFY(id != 0);
        dadosAreaYmr guardada(id, "Patio", "", -25.4, -49.3, -25.41, -49.29, "", "", 0, 0);
        caixas.aoAbrir([](QDialog* d) { d->accept(); });
        servico->limparQuadros();
        mapa().editarAreaYmr(guardada);
        const Quadro u = esperarPedido(191);
        QCOMPARE(u.bloco.lerU32(0), id);
        esperarPedido(190);
        mapa().removerAreaYmr({id});
        const Quadro a = esperarPedido(449);
        QCOMPARE(a.bloco.lerU32(0), 103u);
        QCOMPARE(a.bloco.lerTexto(1), QStringLiteral("REMOVER DO MAPA"));
    }

    // A stored Ymr area given a typed height and width: 191 carries corners that measure that
    // size on the map's ground (within a metre) around the same centre, and the dialog shows
    // them again as typed; a size left alone keeps its stored corners, and an untouched Ok
    // sends the stored area byte for byte.
    void areaYmrRedimensionada_data()
    {
        QTest::addColumn<QList<double>>("cantos");   // lat1, lon1, lat2, lon2
        QTest::addColumn<int>("altura");             // 0: left alone
        QTest::addColumn<int>("largura");            // 0: left alone
        QTest::addColumn<QByteArray>("blocoIntocado"); // hex of the block after the ticket, untouched
        const QByteArray inicio("09" "0004005400000001050059" "6d722031" "020000");
        const QByteArray fim("07010000" "080400" "00000000");
        const struct {
            const char* nome;
            QList<double> cantos;
            QByteArray cantosHex;
        } areas[] = {
            {"23.5 S", {-23.5, -46.70153, -23.55, -46.64758},
             "030800" "00000000008037c0" "040800" "d9942bbccb5947c0" "050800" "cdcccccccc8c37c0" "060800" "97c5c4e6e35247c0"},
            {"30 S", {-30.0, -51.25, -30.04, -51.19},
             "030800" "0000000000003ec0" "040800" "0000000000a049c0" "050800" "0ad7a3703d0a3ec0" "060800" "b81e85eb519849c0"},
        };
        for (const auto& a : areas) {
            const QByteArray nome(a.nome);
            QTest::newRow((nome + " largura e altura").constData()) << a.cantos << 4000 << 6000 << QByteArray();
            QTest::newRow((nome + " largura").constData()) << a.cantos << 0 << 6000 << QByteArray();
            QTest::newRow((nome + " altura").constData()) << a.cantos << 3000 << 0 << QByteArray();
            QTest::newRow((nome + " intocada").constData()) << a.cantos << 0 << 0 << inicio + a.cantosHex + fim;
        }
    }

    void areaYmrRedimensionada()
    {
        QFETCH(QList<double>, cantos);
        QFETCH(int, altura);
        QFETCH(int, largura);
        QFETCH(QByteArray, blocoIntocado);
        const uint32_t id = 84;
        const char* nomesCentro[] = {"ledtLatCentralGrau", "ledtLatCentralMinuto", "ledtLatCentralSegundo",
                                     "ledtLongCentralGrau", "ledtLongCentralMinuto", "ledtLongCentralSegundo"};
        struct Visto {
            QStringList centro;
            int altura = 0;
            int largura = 0;
        };
        auto ver = [&](QDialog* d) {
            Visto v;
            for (const char* n : nomesCentro)
                v.centro << d->findChild<QLineEdit*>(QLatin1String(n))->text();
            v.altura = d->findChild<QSpinBox*>(QStringLiteral("spbAltura"))->value();
            v.largura = d->findChild<QSpinBox*>(QStringLiteral("spbLargura"))->value();
            return v;
        };
        ModalBoxes caixas;
        Visto antes, depois;
        caixas.aoAbrir([&](QDialog* d) {
            antes = ver(d);
            for (auto [nome, valor] : {std::pair<const char*, int>{"spbAltura", altura}, {"spbLargura", largura}}) {
                if (!valor)
                    continue;
                auto* caixa = d->findChild<QSpinBox*>(QLatin1String(nome));
                caixa->selectAll();
                QTest::keyClicks(caixa, QString::number(valor));
                QCOMPARE(caixa->value(), valor);
            }
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        servico->limparQuadros();
        dadosAreaYmr area(id, "Ymr 1", "", cantos[0], cantos[1], cantos[2], cantos[3], "", "", 0, 0);
        mapa().editarAreaYmr(area);
        QCOMPARE(mensagens(caixas), QStringList());
        const Quadro q = esperarPedido(191);
        QCOMPARE(q.bloco.lerU32(0), id);
        const QList<double> enviados{q.bloco.lerReal(3), q.bloco.lerReal(4), q.bloco.lerReal(5), q.bloco.lerReal(6)};
        qInfo("191 [%u, %s, %.8f, %.8f, %.8f, %.8f]", q.bloco.lerU32(0), qPrintable(q.bloco.lerTexto(1)),
              enviados[0], enviados[1], enviados[2], enviados[3]);
        if (!blocoIntocado.isEmpty()) {
            QByteArray esperado = QByteArray::fromHex("43BF00");
            esperado.append(char(q.ticket & 0xFF)).append(char(q.ticket >> 8));
            QCOMPARE(q.bruto.toHex(), (esperado + QByteArray::fromHex(blocoIntocado)).toHex());
        }
        // The side typed measures as typed and keeps the centre; the other keeps its corners.
        const double medidaAltura = graphicsViewMapa::distanciaEntrePontos(enviados[0], enviados[1], enviados[2],
                                                                           enviados[1]);
        const double medidaLargura = graphicsViewMapa::distanciaEntrePontos(enviados[0], enviados[1], enviados[0],
                                                                            enviados[3]);
        if (altura) {
            QVERIFY2(std::fabs(medidaAltura - altura) < 1.0, qPrintable(QString::number(medidaAltura, 'f', 3)));
            QVERIFY(std::fabs((enviados[0] + enviados[2]) / 2 - (cantos[0] + cantos[2]) / 2) < 1e-9);
        } else {
            QVERIFY(enviados[0] == cantos[0] && enviados[2] == cantos[2]);
        }
        if (largura) {
            QVERIFY2(std::fabs(medidaLargura - largura) < 1.0, qPrintable(QString::number(medidaLargura, 'f', 3)));
            QVERIFY(std::fabs((enviados[1] + enviados[3]) / 2 - (cantos[1] + cantos[3]) / 2) < 1e-9);
        } else {
            QVERIFY(enviados[1] == cantos[1] && enviados[3] == cantos[3]);
        }
        // Opened again as stored: the typed size and the same centre.
        caixas.aoAbrir([&](QDialog* d) {
            depois = ver(d);
            d->reject();
        });
        dadosAreaYmr guardada(id, "Ymr 1", "", enviados[0], enviados[1], enviados[2], enviados[3], "", "", 0, 0);
        mapa().editarAreaYmr(guardada);
        QCOMPARE(depois.centro, antes.centro);
        QCOMPARE(depois.altura, altura ? altura : antes.altura);
        if (largura || !altura)
            QCOMPARE(depois.largura, largura ? largura : antes.largura);
    }

    // A stored reference point centred on a whole minute, or a few thousandths of a second
    // short of one, opens with the centre it has (the seconds carried into the minutes and the
    // degrees), and Ok untouched sends its corners as stored.
    void pontoReferenciaCentroExato_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QStringList>("centro");
        auto g = [](int graus, int minutos, double segundos) {
            const double v = std::abs(graus) + minutos / 60.0 + segundos / 3600.0;
            return graus < 0 ? -v : v;
        };
        QTest::newRow("22 54 S, 43 12 W") << -22.9 << -43.2 << QStringList{"-22", "54", "0.00", "-43", "12", "0.00"};
        QTest::newRow("22 54 N, 43 12 E") << 22.9 << 43.2 << QStringList{"22", "54", "0.00", "43", "12", "0.00"};
        QTest::newRow("25 24 S, 49 18 W") << -25.4 << -49.3 << QStringList{"-25", "24", "0.00", "-49", "18", "0.00"};
        QTest::newRow("minutos inteiros S E") << g(-12, 7, 0) << g(38, 31, 0)
                                              << QStringList{"-12", "7", "0.00", "38", "31", "0.00"};
        QTest::newRow("59.996 segundos S W") << g(-23, 32, 59.996) << g(-46, 37, 59.996)
                                             << QStringList{"-23", "33", "0.00", "-46", "38", "0.00"};
        QTest::newRow("59.996 segundos N E") << g(8, 14, 59.996) << g(13, 2, 59.996)
                                             << QStringList{"8", "15", "0.00", "13", "3", "0.00"};
        QTest::newRow("59.994 segundos") << g(-23, 32, 59.994) << g(46, 37, 59.994)
                                         << QStringList{"-23", "32", "59.99", "46", "37", "59.99"};
        QTest::newRow("59 59.998 no grau seguinte") << g(-15, 59, 59.998) << g(47, 59, 59.998)
                                                    << QStringList{"-16", "0", "0.00", "48", "0", "0.00"};
    }

    void pontoReferenciaCentroExato()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QStringList, centro);
        const double lat1 = latitude + 0.0021, lat2 = latitude - 0.0021;
        const double lon1 = longitude - 0.0034, lon2 = longitude + 0.0034;
        dadosPontoReferencia pore(91, 0, "Esquina", "", lat1, lon1, lat2, lon2, "509 = 1 ", 1, "", 0);
        const char* nomes[] = {"ledLatGrau", "ledLatMinuto", "ledLatSegundo",
                               "ledLongGrau", "ledLongMinuto", "ledLongSegundo"};
        ModalBoxes caixas;
        QStringList visto;
        caixas.aoAbrir([&](QDialog* d) {
            for (const char* n : nomes)
                visto << d->findChild<QLineEdit*>(QLatin1String(n))->text();
            escolherAcao(d);
        });
        mapa().editar_ponto_referencia(pore);
        QCOMPARE(visto, centro);
        const Quadro q = esperarPedido(39);
        QCOMPARE(mensagens(caixas), QStringList());
        QCOMPARE(q.bloco.lerU32(0), 91u);
        qInfo("39 [%u, %s, %.10f, %.10f, %.10f, %.10f, %s, %u]", q.bloco.lerU32(0), qPrintable(q.bloco.lerTexto(1)),
              q.bloco.lerReal(3), q.bloco.lerReal(4), q.bloco.lerReal(5), q.bloco.lerReal(6),
              qPrintable(q.bloco.lerTexto(7)), q.bloco.lerU8(8));
        QVERIFY(q.bloco.lerReal(3) == lat1 && q.bloco.lerReal(4) == lon1);
        QVERIFY(q.bloco.lerReal(5) == lat2 && q.bloco.lerReal(6) == lon2);
    }

    // "Verde" for the three vehicles: their icons turn green at once and 274 carries 6 and
    // the three ids; the acceptance is confirmed; a refusal gives the icons back.
    void coresIcones()
    {
        connect(&e->conf, &cliConf::sigInsVeiculo_posicao, &mapa(), &sMapa::insVeiculo_posicao);
        frmConfigurarIconeVeiculo dialogo(nullptr, &e->conf);
        connect(&dialogo, &frmConfigurarIconeVeiculo::configurarCorIconeVeiculos, &e->principal,
                &tcpClient::configurarCorIconeVeiculos);
        connect(&e->cmd, &comandos::configurarCorIconeVeiculosOk, &dialogo,
                &frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk);
        connect(&e->cmd, &comandos::comandoRecusado, &dialogo, &frmConfigurarIconeVeiculo::comandoRecusado);
        auto alterar = [&](int cor) {
            dialogo.limpar();
            dialogo.carregarVeiculos();
            for (int i = 0; i < dialogo.lstwVeiculos->count(); ++i)
                dialogo.lstwVeiculos->item(i)->setSelected(true);
            dialogo.cmbIcone->setCurrentIndex(cor);
            dialogo.on_btnAlterarIcone_clicked();
        };
        QList<uint32_t> ids;
        for (const dadosVeiculo& v : e->conf.getVeiculos()) {
            ids << v.getVeioid();
        }
        QCOMPARE(ids.size(), 3);
        ModalBoxes caixas;
        alterar(10);
        QCOMPARE(dialogo.cmbIcone->itemText(10), QStringLiteral("Verde"));
        for (uint32_t id : ids) {
            QVERIFY(mapa().getVeiculo(id));
            QCOMPARE(mapa().getVeiculo(id)->corIcone, uint8_t(6));
        }
        const Quadro q = esperarPedido(274);
        QCOMPARE(q.bloco.lerU8(0), quint8(6));
        const QByteArray lista = q.bloco.parametros().value(1).valor;
        for (uint32_t id : ids) {
            QByteArray le;
            for (int i = 0; i < 4; ++i)
                le.append(char((id >> (8 * i)) & 0xFF));
            QVERIFY2(lista.contains(le), lista.toHex().constData());
        }
        QVERIFY(caixas.esperar(1, 10000));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("ícone(s) alterado(s) com sucesso!"));

        servico->enfileirarResposta(274, testservice::Resposta::nack(QStringLiteral("Recusado")));
        alterar(11);
        for (uint32_t id : ids)
            QCOMPARE(mapa().getVeiculo(id)->corIcone, uint8_t(8));
        QTRY_VERIFY_WITH_TIMEOUT(mapa().getVeiculo(ids.first())->corIcone == 6, 10000);
        for (uint32_t id : ids) {
            QCOMPARE(e->conf.getVeiculo(id).getVeiCorIcone(), uint8_t(6));
            QCOMPARE(mapa().getVeiculo(id)->corIcone, uint8_t(6));
        }
    }

    // The search goes on a report connection with the fields in UTF-8 and an empty street;
    // "&Ver no mapa" centres on the chosen row at 1220 m.
    void pesquisaEndereco()
    {
        frmLocalizarEndereco* f = mapa().getLocalizarEndereco();
        connect(f, &frmLocalizarEndereco::report, &mapa(), [this](QObject* s) { m->report(s); });
        connect(&e->cmd, &comandos::reportOk, f, &frmLocalizarEndereco::reportOk);
        connect(&e->cmd, &comandos::getMapaEnderecoOk, f, &frmLocalizarEndereco::getMapaEnderecoOk);
        quadro(-49.2, -25.5, 10000000);
        f->getLedUf()->setText(QStringLiteral(" PR "));
        f->getLedCidade()->setText(QStringLiteral("Curitiba"));
        f->getLedRua()->clear();
        f->getMapaEndereco();
        QTRY_VERIFY_WITH_TIMEOUT(!servico->quadros('C', 106).isEmpty(), 10000);
        const Quadro q = servico->quadros('C', 106).first();
        QCOMPARE(q.tipoConexao, testservice::TipoConexao::Report);
        QCOMPARE(q.bloco.parametros().value(0).valor, QByteArray("PR"));
        QCOMPARE(q.bloco.parametros().value(1).valor, QByteArray("Curitiba"));
        QCOMPARE(q.bloco.parametros().value(2).valor, QByteArray());
        QCOMPARE(q.bloco.lerU32(3), 0u);
        QTRY_VERIFY_WITH_TIMEOUT(f->getResultado()->rowCount() > 0, 10000);
        QTableWidget* t = f->getResultado();
        t->setCurrentCell(0, 0);
        const double lat = t->item(0, 4)->data(Qt::UserRole).toDouble();
        const double lon = t->item(0, 3)->data(Qt::UserRole).toDouble();
        f->btnVerMapa_clicked();
        QCOMPARE(mapa().getServidorAtual()->Z, uint64_t(1220));
        QCOMPARE(mapa().getServidorAtual()->CY, lat);
        QCOMPARE(mapa().getServidorAtual()->CX, lon);
    }
};

QTEST_MAIN(tst_mapadesenho)
#include "tst_mapadesenho.moc"
