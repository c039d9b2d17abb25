// Reports and look-ups from the monitor table's row: the three dated report dialogs (texts,
// order, ranges, start values, the zone of the position report), what each sends, cancel
// and no vehicle; the keys' last positions and last commands; the image, embedded-action,
// embarked-driver and point-group look-ups and the guidance layouts relay.
#include <QAction>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "../monitor/tst_tabelamonitor_apoio.h"
#include "commands/smenudefuncoes.h"
#include "modalboxes.h"
#include "monitor/frmrelatoriogrupopontosatual.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString FORMATO = QStringLiteral("yyyy-MM-dd hh:mm");
const QString SHY = QString(QChar(0x00AD));

// What a dated report dialog showed.
struct Visto
{
    QString titulo;
    QStringList linha;   // the field row: label texts and field object names, in order
    int minimo = -1, maximo = -1, quantidade = -1;
    QString dica;
    QStringList botoes;
    bool icones = false;
    bool calendario = false;
    QDateTime inicio, fim;
};

// Records the dialog, then sets the fields that are given and presses a button.
std::function<void(QDialog*)> tratar(Visto* visto, const QString& botao, QDateTime inicio = QDateTime(),
                                     QDateTime fim = QDateTime(), int quantidade = 0)
{
    return [=](QDialog* d) {
        visto->titulo = d->windowTitle();
        auto* spn = d->findChild<QSpinBox*>(QStringLiteral("spnQuantidade"));
        auto* ini = d->findChild<QDateTimeEdit*>(QStringLiteral("dteInicio"));
        auto* fi = d->findChild<QDateTimeEdit*>(QStringLiteral("dteFim"));
        if (auto* linha = d->layout() && d->layout()->count() ? d->layout()->itemAt(0)->layout() : nullptr)
            for (int i = 0; i < linha->count(); ++i)
                if (QWidget* w = linha->itemAt(i)->widget())
                    visto->linha << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : w->objectName());
        if (spn) {
            visto->minimo = spn->minimum();
            visto->maximo = spn->maximum();
            visto->quantidade = spn->value();
            visto->dica = spn->toolTip();
            if (quantidade)
                spn->setValue(quantidade);
        }
        if (ini && fi) {
            visto->calendario = ini->calendarPopup() && fi->calendarPopup();
            visto->inicio = ini->dateTime();
            visto->fim = fi->dateTime();
            if (inicio.isValid())
                ini->setDateTime(inicio);
            if (fim.isValid())
                fi->setDateTime(fim);
        }
        QPushButton* alvo = nullptr;
        visto->icones = true;
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            visto->botoes << b->text();
            visto->icones = visto->icones && !b->icon().isNull();
            if (b->text() == botao)
                alvo = b;
        }
        if (alvo)
            alvo->click();
        else
            d->reject();
    };
}

// A wall-clock time of a zone as a zone-less value.
QDateTime parede(const QDateTime& instante, const QTimeZone& zona)
{
    const QDateTime z = instante.toTimeZone(zona);
    return QDateTime(z.date(), z.time(), Qt::UTC);
}

QDateTime ler(const QString& texto, const QString& formato = FORMATO)
{
    QDateTime d = QDateTime::fromString(texto, formato);
    d.setTimeSpec(Qt::UTC);
    return d;
}

// True when the two wall-clock values are at most two minutes apart.
bool perto(const QDateTime& a, const QDateTime& b)
{
    return a.isValid() && b.isValid() && qAbs(a.secsTo(b)) <= 120;
}

QDateTime agoraLocal()
{
    const QDateTime l = QDateTime::currentDateTime();
    return QDateTime(l.date(), l.time(), Qt::UTC);
}

struct Pedido
{
    QByteArray sinal;
    QObject* solicitante = nullptr;
    uint32_t veioid = 0;
    QString dtIni, dtFim;
    int quantidade = 0;
};

// The three dated requests of the table, recorded.
struct Gravador
{
    explicit Gravador(tabelaMonitor* t)
    {
        const auto gravar = [this](const char* nome) {
            return [this, nome](QObject* s, uint32_t v, const QString& i, const QString& f, uint16_t q) {
                pedidos.append({nome, s, v, i, f, q});
            };
        };
        QObject::connect(t, &tabelaMonitor::relatorioPosicoes, &contexto, gravar("relatorioPosicoes"));
        QObject::connect(t, &tabelaMonitor::relatorioMensagens, &contexto, gravar("relatorioMensagens"));
        QObject::connect(t, &tabelaMonitor::relatorioOperacao, &contexto, gravar("relatorioOperacao"));
    }
    QObject contexto;
    QList<Pedido> pedidos;
};

const QTimeZone TOQUIO(QByteArrayLiteral("Asia/Tokyo"));
const QTimeZone SERVICO(QByteArrayLiteral("America/Sao_Paulo"));

struct Montagem : Fixture
{
    Montagem()
    {
        conf.setTimeZone(TOQUIO);
        conf.setPermissaoComando(0);   // these slots test no command right
        novo(31, QStringLiteral("AAA0031"));
        novo(32, QStringLiteral("AAA0032"));
        escolher(31);
    }
    void escolher(uint32_t veioid)
    {
        for (int v = 0; v < tabela->model()->rowCount(); ++v) {
            tabela->setCurrentIndex(tabela->model()->index(v, 0));
            if (tabela->getVeioidAtual() == veioid)
                return;
        }
    }
    void posicaoNoRelatorio()
    {
        conf.insRelatorioPosicoes(QStringLiteral("2024-01-01 10:00:00"), 50, 1, 0, 0, -23.5, -46.6, "SP", "Campinas",
                                  "Rua A", "Centro", 10, 1, 0, 1, 0, QString(), 0, QString(), QString(), QString(),
                                  QString(), QString());
    }
};

} // namespace

class tst_comandosconsultas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<int32_t>("int32_t");
    }
    void dialogos_data();
    void dialogos();
    void valoresDigitados_data();
    void valoresDigitados();
    void cancelarOuSemVeiculo_data();
    void cancelarOuSemVeiculo();
    void veiculoDoMenu();
    void ultimasPosicoes();
    void ultimosComandos();
    void pedidosDiretos();
    void grupoPontosAtual();
};

void tst_comandosconsultas::dialogos_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("sinal");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("linha");
    QTest::addColumn<bool>("posicoes");

    const QString inicio = QString::fromUtf8("Início");
    QTest::newRow("posições") << QByteArray("cmdRelatorioPosicoes") << QByteArray("relatorioPosicoes")
                              << QString::fromUtf8("Relatório de posições")
                              << QStringList{inicio, "dteInicio", "Fim", "dteFim", "Quantidade", "spnQuantidade"}
                              << true;
    QTest::newRow("mensagens") << QByteArray("cmdRelatorioMensagens") << QByteArray("relatorioMensagens")
                               << QString::fromUtf8("Relatório de mensagens")
                               << QStringList{"Quantidade", "spnQuantidade", "Iní" + SHY + "cio", "dteInicio", "Fim",
                                              "dteFim"}
                               << false;
    QTest::newRow("operação") << QByteArray("cmdRelatorioOperacao") << QByteArray("relatorioOperacao")
                              << QString::fromUtf8("Relatório de operação")
                              << QStringList{"Quantidade", "spnQuantidade", inicio, "dteInicio", "Fim", "dteFim"}
                              << false;
}

// Each dialog's texts, order, range and start values; accepted unchanged it sends them (the
// position report in the service's zone, the others as shown).
void tst_comandosconsultas::dialogos()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, sinal);
    QFETCH(QString, titulo);
    QFETCH(QStringList, linha);
    QFETCH(bool, posicoes);

    Montagem m;
    m.posicaoNoRelatorio();
    Gravador g(m.tabela);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir(tratar(&visto, QStringLiteral("&Ok")));
    const QDateTime antes = QDateTime::currentDateTimeUtc();
    QVERIFY(QMetaObject::invokeMethod(m.tabela, slot.constData()));

    QCOMPARE(visto.titulo, titulo);
    QCOMPARE(visto.linha, linha);
    QCOMPARE(visto.minimo, 1);
    QCOMPARE(visto.maximo, 999);
    QCOMPARE(visto.quantidade, 10);
    QCOMPARE(visto.dica, QStringLiteral("Quantidade de 1 a 999"));
    QCOMPARE(visto.botoes, (QStringList{"&Ok", "&Cancelar"}));
    QVERIFY(visto.icones);
    QVERIFY(visto.calendario);

    QCOMPARE(g.pedidos.size(), 1);
    const Pedido p = g.pedidos.first();
    QCOMPARE(p.sinal, sinal);
    QCOMPARE(p.solicitante, static_cast<QObject*>(m.tabela));
    QCOMPARE(p.veioid, 31u);
    QCOMPARE(p.quantidade, 10);
    if (posicoes) {
        // Seven days ending now in the operator's zone, sent in the service's.
        QVERIFY2(perto(visto.fim, parede(antes, TOQUIO)), qPrintable(visto.fim.toString()));
        QCOMPARE(visto.inicio, visto.fim.addDays(-7));
        QVERIFY2(perto(ler(p.dtFim), parede(antes, SERVICO)), qPrintable(p.dtFim));
        QVERIFY2(perto(ler(p.dtIni), parede(antes.addDays(-7), SERVICO)), qPrintable(p.dtIni));
        QCOMPARE(ler(p.dtFim).secsTo(visto.fim) / 60, 12 * 60);   // Tokyo is twelve hours ahead
        QCOMPARE(m.conf.getRelatorioPosicoes().size(), 1);        // the caption row only
    } else {
        QCOMPARE(visto.inicio, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(p.dtIni, QStringLiteral("2000-01-01 00:00"));
        QVERIFY2(perto(visto.fim, agoraLocal()), qPrintable(visto.fim.toString()));
        QCOMPARE(p.dtFim, visto.fim.toString(FORMATO));
        QCOMPARE(m.conf.getRelatorioPosicoes().size(), 2);        // only the position report clears it
    }
}

void tst_comandosconsultas::valoresDigitados_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QDateTime>("inicio");
    QTest::addColumn<QDateTime>("fim");
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<QString>("dtIni");
    QTest::addColumn<QString>("dtFim");

    const auto dt = [](int a, int me, int d, int h, int mi) { return QDateTime(QDate(a, me, d), QTime(h, mi), Qt::UTC); };
    QTest::newRow("posições, convertidas") << QByteArray("cmdRelatorioPosicoes") << dt(2024, 1, 15, 10, 30)
                                           << dt(2024, 1, 16, 8, 5) << 999 << "2024-01-14 22:30" << "2024-01-15 20:05";
    QTest::newRow("posições, início depois do fim") << QByteArray("cmdRelatorioPosicoes") << dt(2024, 3, 2, 0, 0)
                                                    << dt(2024, 3, 1, 0, 0) << 1 << "2024-03-01 12:00"
                                                    << "2024-02-29 12:00";
    QTest::newRow("mensagens, como digitadas") << QByteArray("cmdRelatorioMensagens") << dt(2023, 12, 31, 23, 59)
                                               << dt(2024, 2, 29, 7, 8) << 1 << "2023-12-31 23:59"
                                               << "2024-02-29 07:08";
    QTest::newRow("operação, início depois do fim") << QByteArray("cmdRelatorioOperacao") << dt(2030, 5, 6, 7, 8)
                                                    << dt(2001, 1, 1, 0, 0) << 999 << "2030-05-06 07:08"
                                                    << "2001-01-01 00:00";
}

// Typed values go out in "yyyy-MM-dd hh:mm", unchecked against each other.
void tst_comandosconsultas::valoresDigitados()
{
    QFETCH(QByteArray, slot);
    QFETCH(QDateTime, inicio);
    QFETCH(QDateTime, fim);
    QFETCH(int, quantidade);
    QFETCH(QString, dtIni);
    QFETCH(QString, dtFim);

    Montagem m;
    Gravador g(m.tabela);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir(tratar(&visto, QStringLiteral("&Ok"), inicio, fim, quantidade));
    QVERIFY(QMetaObject::invokeMethod(m.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), 1);   // nothing but the dialog
    QCOMPARE(g.pedidos.size(), 1);
    QCOMPARE(g.pedidos.first().dtIni, dtIni);
    QCOMPARE(g.pedidos.first().dtFim, dtFim);
    QCOMPARE(g.pedidos.first().quantidade, quantidade);
}

void tst_comandosconsultas::cancelarOuSemVeiculo_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("comVeiculo");
    for (const char* s : {"cmdRelatorioPosicoes", "cmdRelatorioMensagens", "cmdRelatorioOperacao"}) {
        QTest::newRow(QByteArray(s).append(", cancelado").constData()) << QByteArray(s) << true;
        QTest::newRow(QByteArray(s).append(", sem veículo").constData()) << QByteArray(s) << false;
    }
    for (const char* s : {"cmdRelatorioImagens", "cmdRelatorioAcaoEmbarcadaYmr", "ultimasPosicoes", "ultimosComandos"})
        QTest::newRow(QByteArray(s).append(", sem veículo").constData()) << QByteArray(s) << false;
}

// A cancelled dialog sends nothing; with no current row nothing is asked or sent.
void tst_comandosconsultas::cancelarOuSemVeiculo()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, comVeiculo);

    Montagem m;
    if (!comVeiculo)
        m.tabela->setCurrentIndex(QModelIndex());
    m.posicaoNoRelatorio();
    Gravador g(m.tabela);
    QSignalSpy imagens(m.tabela, &tabelaMonitor::getRelatorioImagens);
    QSignalSpy acoes(m.tabela, &tabelaMonitor::getLayoutAcaoEmbarcadaAtualQb900);
    QSignalSpy report(m.tabela, &tabelaMonitor::report);
    ModalBoxes caixas;
    Visto visto;
    caixas.aoAbrir(tratar(&visto, QStringLiteral("&Cancelar")));
    QVERIFY(QMetaObject::invokeMethod(m.tabela, slot.constData()));
    QCOMPARE(caixas.quantidade(), comVeiculo ? 1 : 0);
    QCOMPARE(g.pedidos.size(), 0);
    QCOMPARE(imagens.size() + acoes.size() + report.size(), 0);
    QCOMPARE(m.tabela->getPedidoRelatorio().tipo, 0);
    QCOMPARE(m.conf.getRelatorioPosicoes().size(), 2);
}

// From the vehicle menu the request names the menu's vehicle, whatever row is current.
void tst_comandosconsultas::veiculoDoMenu()
{
    Montagem m;
    Gravador g(m.tabela);
    QSignalSpy imagens(m.tabela, &tabelaMonitor::getRelatorioImagens);
    QSignalSpy acoes(m.tabela, &tabelaMonitor::getLayoutAcaoEmbarcadaAtualQb900);
    sMenuDeFuncoes* menu = m.tabela->montarMenuFuncoes(32);
    ModalBoxes caixas;
    Visto mensagens, operacao;
    caixas.aoAbrir(tratar(&mensagens, QStringLiteral("&Ok")));
    caixas.aoAbrir(tratar(&operacao, QStringLiteral("&Ok")));
    for (const char* nome : {"actRelatorioMensagens", "actRelatorioOperacao", "actRelatorioImagens",
                             "actRelatorioAcaoEmbarcadaYmr"}) {
        QAction* a = menu->findChild<QAction*>(QLatin1String(nome));
        QVERIFY2(a, nome);
        a->trigger();
    }
    QCOMPARE(m.tabela->getVeioidAtual(), 31u);
    QCOMPARE(g.pedidos.size(), 2);
    QCOMPARE(g.pedidos.at(0).sinal, QByteArray("relatorioMensagens"));
    QCOMPARE(g.pedidos.at(0).veioid, 32u);
    QCOMPARE(g.pedidos.at(1).sinal, QByteArray("relatorioOperacao"));
    QCOMPARE(g.pedidos.at(1).veioid, 32u);
    QCOMPARE(imagens.size(), 1);
    QCOMPARE(imagens.first().at(0).toUInt(), 32u);
    QCOMPARE(acoes.size(), 1);
    QCOMPARE(acoes.first().at(0).value<QObject*>(), static_cast<QObject*>(m.tabela));
    QCOMPARE(acoes.first().at(1).toUInt(), 32u);
}

// Ctrl+D: three months to now in the computer's time, quantity 10, the cached rows cleared.
void tst_comandosconsultas::ultimasPosicoes()
{
    Montagem m;
    m.posicaoNoRelatorio();
    QCOMPARE(m.conf.getRelatorioPosicoes().size(), 2);
    Gravador g(m.tabela);
    ModalBoxes caixas;
    const QDateTime agora = agoraLocal();
    m.tabela->ultimasPosicoes();
    QCOMPARE(caixas.quantidade(), 0);
    QCOMPARE(g.pedidos.size(), 1);
    const Pedido p = g.pedidos.first();
    QCOMPARE(p.sinal, QByteArray("relatorioPosicoes"));
    QCOMPARE(p.solicitante, static_cast<QObject*>(m.tabela));
    QCOMPARE(p.veioid, 31u);
    QCOMPARE(p.quantidade, 10);
    QVERIFY2(perto(ler(p.dtFim), agora), qPrintable(p.dtFim));
    QCOMPARE(ler(p.dtIni), ler(p.dtFim).addMonths(-3));
    QCOMPARE(m.conf.getRelatorioPosicoes().size(), 1);
}

// Ctrl+A: report 19 through the report road, "sss" in "dd/MM/yyyy hh:mm", kind 1.
void tst_comandosconsultas::ultimosComandos()
{
    Montagem m;
    QSignalSpy report(m.tabela, &tabelaMonitor::report);
    const QDateTime agora = agoraLocal();
    m.tabela->ultimosComandos();
    QCOMPARE(report.size(), 1);
    QCOMPARE(report.first().at(0).value<QObject*>(), static_cast<QObject*>(m.tabela));
    const tabelaMonitor::PedidoRelatorio& p = m.tabela->getPedidoRelatorio();
    QCOMPARE(p.reloid, 19u);
    QCOMPARE(p.veioid, 31u);
    QCOMPARE(p.strV, QStringLiteral("sss"));
    QCOMPARE(p.formato, uint8_t(1));
    QCOMPARE(p.tipo, 1);
    QCOMPARE(p.valores.size(), 3);
    const QString f = QStringLiteral("dd/MM/yyyy hh:mm");
    QVERIFY2(perto(ler(p.valores.at(1), f), agora), qPrintable(p.valores.at(1)));
    QCOMPARE(ler(p.valores.at(0), f), ler(p.valores.at(1), f).addMonths(-3));
    QCOMPARE(p.valores.at(2), QStringLiteral("10"));
}

// Requests handed on as they come: images, embedded actions, online logins, embarked drivers
// and the guidance layouts with their requester and list.
void tst_comandosconsultas::pedidosDiretos()
{
    Montagem m;
    QSignalSpy imagens(m.tabela, &tabelaMonitor::getRelatorioImagens);
    QSignalSpy acoes(m.tabela, &tabelaMonitor::getLayoutAcaoEmbarcadaAtualQb900);
    QSignalSpy logins(m.tabela, &tabelaMonitor::relatorioLoginOnline);
    QSignalSpy motoristas(m.tabela, &tabelaMonitor::getMotoristasEmbarcados);
    QSignalSpy rotograma(m.tabela, &tabelaMonitor::getLayoutRotograma);
    QList<MapIntStr> listas;
    connect(m.tabela, &tabelaMonitor::getLayoutRotogramaOK, this, [&listas](MapIntStr& l) { listas << l; });

    m.tabela->cmdRelatorioImagens();
    m.tabela->cmdRelatorioAcaoEmbarcadaYmr();
    m.tabela->cmdRelatorioLoginOnline();
    m.tabela->recuperaRelatorioMotoristasEmbarcados(55);
    QObject painel;
    m.tabela->cmdGetLayoutRotograma(&painel, 3, -4);
    m.tabela->cmdGetLayoutRotogramaAlteracao(&painel, 7, 8);
    MapIntStr layouts{{1, QStringLiteral("Um")}, {9, QStringLiteral("Nove")}};
    m.tabela->cmdGetLayoutRotogramaOK(layouts);

    QCOMPARE(imagens.size(), 1);
    QCOMPARE(imagens.first().at(0).toUInt(), 31u);
    QCOMPARE(acoes.size(), 1);
    QCOMPARE(acoes.first().at(0).value<QObject*>(), static_cast<QObject*>(m.tabela));
    QCOMPARE(acoes.first().at(1).toUInt(), 31u);
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.first().at(0).value<QObject*>(), static_cast<QObject*>(m.tabela));
    QCOMPARE(motoristas.size(), 1);
    QCOMPARE(motoristas.first().at(0).value<QObject*>(), static_cast<QObject*>(m.tabela));
    QCOMPARE(motoristas.first().at(1).toUInt(), 55u);
    QCOMPARE(rotograma.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(rotograma.at(i).at(0).value<QObject*>(), static_cast<QObject*>(&painel));
    QCOMPARE(rotograma.at(0).at(1).toInt(), 3);
    QCOMPARE(rotograma.at(0).at(2).toInt(), -4);
    QCOMPARE(rotograma.at(1).at(1).toInt(), 7);
    QCOMPARE(rotograma.at(1).at(2).toInt(), 8);
    QCOMPARE(listas.size(), 1);
    QCOMPARE(listas.first(), layouts);
}

// The point-group layout opens its window for the table's own ticket only.
void tst_comandosconsultas::grupoPontosAtual()
{
    Montagem m;
    QObject outro;
    const auto janelas = [&m] {
        int n = 0;
        for (QDialog* d : m.tabela->findChildren<QDialog*>())
            n += dynamic_cast<frmRelatorioGrupoPontosAtual*>(d) != nullptr;
        return n;
    };
    const uint16_t alheio = m.conf.novoComando(218, QVariant(), &outro);
    m.tabela->getLayoutGruposPontoAtualOk(alheio, 4, QStringLiteral("L"), {1}, {"P"}, {"G"});
    QCOMPARE(janelas(), 0);
    const uint16_t proprio = m.conf.novoComando(218, QVariant(), m.tabela);
    m.tabela->getLayoutGruposPontoAtualOk(proprio, 4, QStringLiteral("Layout quatro"), {1, 2}, {"P1", "P2"},
                                          {"G1", "G2"});
    QCOMPARE(janelas(), 1);
    frmRelatorioGrupoPontosAtual* janela = nullptr;
    for (QDialog* d : m.tabela->findChildren<QDialog*>())
        if (auto* g = dynamic_cast<frmRelatorioGrupoPontosAtual*>(d))
            janela = g;
    QCOMPARE(janela->tabela()->rowCount(), 2);
    QVERIFY(janela->rotulo()->text().contains(QStringLiteral("Layout quatro")));
}

QTEST_MAIN(tst_comandosconsultas)
#include "tst_comandosconsultas.moc"
