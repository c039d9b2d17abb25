// A whole login against the test service with the monitor table connected as the main
// window connects it: one row per vehicle keyed by its id, the open-occurrence counts and
// newest macros of the cache, the row colours, and the table's profile events. Then a live
// stream on the sorted table under a text filter and a summary filter.
#include <QHeaderView>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/loginprofiler.h"
#include "modalboxes.h"
#include "monitorligado.h"
#include "tempsettings.h"
#include "vehicle/frmveiculo.h"

static TempSettings tempSettings;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

class Gravador : public TocadorSom
{
public:
    explicit Gravador(QStringList* t) : tocados(t) {}
    void tocar(const QString& arquivo) override { tocados->append(arquivo); }
    QStringList* tocados;
};

QString somDoTipo(uint32_t tipo)
{
    if (tipo == 0)
        return QStringLiteral("panico.wav");
    if (tipo == 1 || tipo == 3 || tipo == 5)
        return QStringLiteral("macro.wav");
    if (tipo == 2)
        return QStringLiteral("livre.wav");
    return QStringLiteral("alerta.wav");
}

// Kinds the vehicle window lists under "Alertas" (not free texts, not macro messages).
bool ehAlerta(uint32_t tipo)
{
    return tipo != 1 && tipo != 2 && tipo != 3 && tipo != 5 && tipo != 8;
}

uint32_t idDaLinha(const tabelaMonitor& t, int r)
{
    return t.item(r, tabelaMonitor::COL_PLACA)->data(Qt::UserRole).toUInt();
}

bool contemTexto(const tabelaMonitor& t, int r, const QString& texto)
{
    for (int c = 0; c < t.columnCount(); ++c)
        if (t.item(r, c) && t.item(r, c)->text().contains(texto, Qt::CaseInsensitive))
            return true;
    return false;
}

// A login with the table wired and its profile written under the folder.
struct Sessao
{
    Sessao(int veiculos, const QString& pasta) : e((configurar(veiculos), s.porta())), tabela(nullptr, &e.conf, &edits)
    {
        qputenv("QANDU_LOGIN_PROFILE", "1");
        qputenv("QANDU_LOGIN_PROFILE_DIR", pasta.toLocal8Bit());
        qputenv("QANDU_LOGIN_PROFILE_DETAIL", "1");
        LoginProfiler::instance().restart(QStringLiteral("monitor"));
        ligarMonitor(e, tabela);
        tabela.setTocadorSom(new Gravador(&tocados));
        e.conf.setCorOcorrencia(0xffcc00);
        e.conf.setCorSemSinal(0x999999);
        e.conf.setTempoAnaliseSemSinal(30);
        e.conf.setSomPanico(QStringLiteral("panico.wav"));
        e.conf.setSomPanicoHabilitado(true);
        e.conf.setSomMacro(QStringLiteral("macro.wav"));
        e.conf.setSomMacroHabilitado(true);
        e.conf.setSomTextoLivre(QStringLiteral("livre.wav"));
        e.conf.setSomTextoLivreHabilitado(true);
        e.conf.setSomAlerta(QStringLiteral("alerta.wav"));
        e.conf.setSomAlertaHabilitado(true);
    }
    ~Sessao()
    {
        LoginProfiler::instance().finish(QStringLiteral("teste.fim"));
        qunsetenv("QANDU_LOGIN_PROFILE");
        qunsetenv("QANDU_LOGIN_PROFILE_DIR");
        qunsetenv("QANDU_LOGIN_PROFILE_DETAIL");
    }
    void configurar(int veiculos)
    {
        s.setLogin(LOGIN);
        s.setSenha(SENHA);
        s.setVeiculos(veiculos);
        s.setSemente(25);
        s.setOcorrenciasPorVeiculo(3);
        ok = s.iniciar();
    }
    bool logar()
    {
        if (!ok || !e.logar(LOGIN, SENHA) || !e.esperarFim() || e.erro)
            return false;
        tabela.setPronta(true);
        return e.esperar([this] { return s.conexao(testservice::TipoConexao::Eventos) >= 0; }, 20000);
    }

    bool ok = false;
    testservice::ServicoTeste s;
    Estacao e;
    QList<QLineEdit*> edits;
    tabelaMonitor tabela;
    QStringList tocados;
};

} // namespace

class tst_monitorlogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }

    void cargaDoLogin()
    {
        QTemporaryDir perfis;
        QVERIFY(perfis.isValid());
        Sessao sessao(2000, perfis.path());
        QVERIFY(sessao.logar());
        const testservice::Frota f = sessao.s.frota();
        tabelaMonitor& tabela = sessao.tabela;
        Estacao& e = sessao.e;

        QCOMPARE(tabela.rowCount(), f.veiculos.size());
        QSet<uint32_t> vistos;
        for (int r = 0; r < tabela.rowCount(); ++r) {
            const uint32_t id = idDaLinha(tabela, r);
            QVERIFY(id != 0);
            vistos.insert(id);
            QCOMPARE(tabela.linhaDoVeiculo(id), r);
            const int abertas = e.conf.getOcorrencias(id).size();
            QCOMPARE(tabela.item(r, tabelaMonitor::COL_ALERTAS)->text().toInt(), abertas);
            const dadosOcorrencia macro = e.conf.getUltimaMacro(id);
            if (!macro.getOcoeventoconf().isEmpty())
                QCOMPARE(tabela.item(r, tabelaMonitor::COL_MACRO)->text(),
                         e.conf.montarDescricaoEvento(macro.getOcoeventoconf(), false, false));
            if (abertas > 0)
                QCOMPARE(tabela.item(r, tabelaMonitor::COL_PLACA)->background().color(),
                         QColor(QRgb(e.conf.getCorOcorrencia())));
        }
        QCOMPARE(vistos.size(), f.veiculos.size());
        QVERIFY(tabela.isSortingEnabled());
        // The view shows every row.
        QCOMPARE(tabela.model()->rowCount(), tabela.rowCount());
        // No sound for the occurrences of the initial load.
        QVERIFY(sessao.tocados.isEmpty());

        LoginProfiler::instance().finish(QStringLiteral("teste.fim"));
        const QList<LinhaPerfil> fim = linhasPerfil(perfis.path(), QStringLiteral("tabelamonitor.enableUpdateGrid.done"));
        QCOMPARE(fim.size(), 1);
        QVERIFY2(fim.at(0).detalhe.contains(QStringLiteral("pending=1")), qPrintable(fim.at(0).detalhe));
        QCOMPARE(fim.at(0).contagem, qint64(tabela.rowCount()));
        // The last positions come in pages, one bulk event each: every one carries the 14
        // counters, and together they count every vehicle, none missing.
        const QList<LinhaPerfil> carga =
            linhasPerfil(perfis.path(), QStringLiteral("tabelamonitor.insVeiculo_posicao_carga_inicial.done"));
        QVERIFY(!carga.isEmpty());
        const QStringList nomes{"rows", "missing_rows", "find_ms", "items_ms", "pref_ms", "driver_ms", "repaint_ms",
                                "filter_ms", "driver_req", "memo_hit", "specific_hit", "generic_hit",
                                "fallback_sql", "empty"};
        QHash<QString, qint64> soma;
        for (const LinhaPerfil& l : carga) {
            QHash<QString, qint64> valores;
            for (const QString& par : l.detalhe.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                valores.insert(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1).toLongLong());
            for (const QString& nome : nomes) {
                QVERIFY2(valores.contains(nome), qPrintable(nome + QStringLiteral(" in ") + l.detalhe));
                soma[nome] += valores.value(nome);
            }
            QCOMPARE(l.contagem, valores.value(QStringLiteral("rows")));
        }
        QCOMPARE(soma.value(QStringLiteral("rows")), qint64(2000));
        QCOMPARE(soma.value(QStringLiteral("missing_rows")), qint64(0));
        // The load writes the driver cells when the rows are first read, not during the
        // load: it looks no driver up; the names read below resolve then.
        QCOMPARE(soma.value(QStringLiteral("driver_req")), qint64(0));
        int comMotorista = 0;
        for (const testservice::PosicaoFrota& p : f.posicoes) {
            if (p.veipmotoristalogin == 0)
                continue;
            const int r = tabela.linhaDoVeiculo(p.veipveioid);
            QVERIFY(r >= 0);
            const QString nome = tabela.item(r, tabelaMonitor::COL_MOTORISTA)->text();
            QCOMPARE(nome, e.conf.getNomeMotoristaBylogin(int(p.veipmotoristalogin), int(p.veipveioid)));
            comMotorista += nome.isEmpty() ? 0 : 1;
        }
        QVERIFY(comMotorista > 0);
        // Battery readings come as volts alone: the cell adds the unit once.
        const QRegularExpression volts(QStringLiteral("^\\d+\\.\\d V$"));
        int baterias = 0;
        for (const testservice::PosicaoFrota& p : f.posicoes) {
            if (p.veipBateria2.isEmpty() || p.veipBateria2 == QLatin1String("n/d") || p.veipsatelite == 2)
                continue;
            const QString celula = tabela.item(tabela.linhaDoVeiculo(p.veipveioid), tabelaMonitor::COL_BATERIA)->text();
            QVERIFY2(volts.match(celula).hasMatch(), qPrintable(celula));
            ++baterias;
        }
        QVERIFY(baterias > 0);

        // Reference points the positions name but the list lacks: asked once each.
        QSet<uint32_t> conhecidos, ausentes;
        for (const testservice::PontoReferenciaFrota& p : f.pontos)
            conhecidos.insert(p.poreoid);
        for (const testservice::PosicaoFrota& p : f.posicoes)
            if (p.veippontoreferencia_cod != 0 && !conhecidos.contains(p.veippontoreferencia_cod))
                ausentes.insert(p.veippontoreferencia_cod);
        QVERIFY(!ausentes.isEmpty());
        QHash<uint32_t, int> pedidos;
        auto contarPedidos = [&] {
            pedidos.clear();
            for (const testservice::Quadro& q : sessao.s.quadros('C'))
                if (q.codigo == 112)
                    ++pedidos[q.bloco.lerU32(0)];
            return pedidos.size() >= ausentes.size();
        };
        QVERIFY(e.esperar(contarPedidos, 20000));
        const QList<uint32_t> pedidosIds = pedidos.keys();
        QCOMPARE(QSet<uint32_t>(pedidosIds.begin(), pedidosIds.end()), ausentes);
        for (int n : qAsConst(pedidos))
            QCOMPARE(n, 1);
    }

    // Positions, new and updated occurrences and vehicle updates pushed as fast as the
    // service writes them, on the table sorted by speed, first under a text filter, then
    // under a summary filter.
    void fluxoAoVivo()
    {
        QTemporaryDir perfis;
        QVERIFY(perfis.isValid());
        Sessao sessao(400, perfis.path());
        QVERIFY(sessao.logar());
        QVERIFY(sessao.e.conf.getCargaInicialOk());
        tabelaMonitor& tabela = sessao.tabela;
        Estacao& e = sessao.e;
        testservice::ServicoTeste& s = sessao.s;

        tabela.horizontalHeader()->setSortIndicator(tabelaMonitor::COL_VELOCIDADE, Qt::AscendingOrder);
        tabela.horizontalHeader_sectionClicked(tabelaMonitor::COL_VELOCIDADE);
        QSignalSpy ocultos(&tabela, &tabelaMonitor::setVeiculoHidden);
        QList<uint32_t> tiposNovos;
        QObject::connect(&e.conf, &cliConf::sigInsOcorrencia, &tabela,
                         [&](const dadosOcorrencia& o) { tiposNovos.append(o.getOcoeveoid()); });

        QRandomGenerator rnd(25);
        auto fluxo = [&](int eventos) {
            using T = testservice::TipoEventoVivo;
            for (int k = 0; k < eventos; ++k) {
                const quint32 x = rnd.bounded(100u);
                const T tipo = x < 55 ? T::Posicao
                                      : (x < 75 ? T::NovaOcorrencia : (x < 90 ? T::AtualizacaoOcorrencia
                                                                              : T::AtualizacaoVeiculo));
                if (s.enviarEventoFrota(tipo) < 0)
                    return false;
            }
            return s.esperarRespostasEventos(60000);
        };

        // The rows shown, the map's last word per vehicle, order, counts and colours.
        auto conferir = [&](const std::function<bool(int)>& casa) {
            // Vehicle 0 speaks for every vehicle.
            QHash<uint32_t, bool> ultimo;
            bool todos = false;
            for (const QList<QVariant>& sinal : ocultos) {
                if (sinal.at(0).toUInt() == 0) {
                    ultimo.clear();
                    todos = sinal.at(1).toBool();
                } else {
                    ultimo[sinal.at(0).toUInt()] = sinal.at(1).toBool();
                }
            }
            int mostradas = 0;
            for (int r = 0; r < tabela.rowCount(); ++r) {
                const uint32_t id = idDaLinha(tabela, r);
                const bool mostra = casa(r);
                QVERIFY2(tabela.isRowHidden(r) == !mostra, qPrintable(QString::number(id)));
                QVERIFY2(ultimo.value(id, todos) == !mostra, qPrintable(QString::number(id)));
                mostradas += mostra ? 1 : 0;
                if (r > 0)
                    QVERIFY(!(*tabela.item(r, tabelaMonitor::COL_VELOCIDADE) <
                              *tabela.item(r - 1, tabelaMonitor::COL_VELOCIDADE)));
                const int abertas = e.conf.getOcorrencias(id).size();
                QCOMPARE(tabela.item(r, tabelaMonitor::COL_ALERTAS)->text().toInt(), abertas);
                const bool corOcorrencia = tabela.item(r, tabelaMonitor::COL_PLACA)->background().color() ==
                                           QColor(QRgb(e.conf.getCorOcorrencia()));
                QCOMPARE(corOcorrencia, abertas > 0);
                QCOMPARE(tabela.linhaDoVeiculo(id), r);
            }
            // The view holds the rows shown, in the table's order.
            QCOMPARE(tabela.model()->rowCount(), mostradas);
            int v = 0;
            for (int r = 0; r < tabela.rowCount(); ++r)
                if (!tabela.isRowHidden(r))
                    QCOMPARE(tabela.model()->index(v++, tabelaMonitor::COL_PLACA).data().toString(),
                             tabela.item(r, tabelaMonitor::COL_PLACA)->text());
            QVERIFY(mostradas > 0);
            QVERIFY(mostradas < tabela.rowCount());
        };

        // A town some of the fleet is in.
        const QString texto = tabela.item(0, tabelaMonitor::COL_MUNICIPIO)->text();
        QVERIFY(!texto.isEmpty());
        tabela.filtrar(texto);
        QVERIFY(fluxo(300));
        conferir([&](int r) { return contemTexto(tabela, r, texto); });

        QList<uint32_t> resumo;
        for (int r = 0; r < tabela.rowCount(); r += 3)
            resumo.append(idDaLinha(tabela, r));
        tabela.filtroResumoEventos(resumo);
        QVERIFY(fluxo(300));
        conferir([&](int r) { return resumo.contains(idDaLinha(tabela, r)); });

        // One sound per new occurrence, by its kind.
        QVERIFY(!tiposNovos.isEmpty());
        QStringList esperados;
        for (uint32_t tipo : tiposNovos)
            esperados.append(somDoTipo(tipo));
        QCOMPARE(sessao.tocados, esperados);
    }

    // An answer that delivers again the occurrences a vehicle has and adds one: the count
    // grows by one and only the new one sounds.
    void reentregaContaSoANova()
    {
        QTemporaryDir perfis;
        QVERIFY(perfis.isValid());
        Sessao sessao(40, perfis.path());
        QVERIFY(sessao.logar());
        Estacao& e = sessao.e;
        tabelaMonitor& tabela = sessao.tabela;
        e.conf.setNumOcorrencias(50);

        testservice::Frota f = sessao.s.frota();
        uint32_t veiculo = 0;
        for (const testservice::VeiculoFrota& v : f.veiculos)
            if (f.ocorrenciasDoVeiculo(v.veioid).size() >= 2) {
                veiculo = v.veioid;
                break;
            }
        QVERIFY(veiculo != 0);
        const int n = f.ocorrenciasDoVeiculo(veiculo).size();
        QCOMPARE(e.conf.contarOcorrencias(veiculo), n);
        QCOMPARE(tabela.item(tabela.linhaDoVeiculo(veiculo), tabelaMonitor::COL_ALERTAS)->text().toInt(), n);

        // A panic the service holds that no event told.
        testservice::OcorrenciaFrota nova = f.ocorrenciasDoVeiculo(veiculo).first();
        nova.ocooid = f.proximaOcorrencia++;
        nova.ocoeveoid = 0;
        f.ocorrencias.append(nova);
        sessao.s.setFrota(f);

        QSignalSpy recarga(&e.cmd, &comandos::requestUpdateOccurrences);
        QObject solicitante;
        e.principal.getOcoPendVeiooid(&solicitante, veiculo);
        QVERIFY(recarga.wait(20000));
        QCOMPARE(e.conf.contarOcorrencias(veiculo), n + 1);
        QCOMPARE(tabela.item(tabela.linhaDoVeiculo(veiculo), tabelaMonitor::COL_ALERTAS)->text().toInt(), n + 1);
        QCOMPARE(sessao.tocados, QStringList{somDoTipo(0)});
    }

    // The vehicle window's alerts concluded one by one; the last asks for more, whose answer
    // delivers the other open occurrences again: the count is what stays open, no sound.
    void concluirUltimoAlerta()
    {
        QTemporaryDir perfis;
        QVERIFY(perfis.isValid());
        Sessao sessao(40, perfis.path());
        QVERIFY(sessao.logar());
        Estacao& e = sessao.e;
        tabelaMonitor& tabela = sessao.tabela;
        e.conf.setNumOcorrencias(50);

        const testservice::Frota f = sessao.s.frota();
        uint32_t veiculo = 0;
        for (const testservice::VeiculoFrota& v : f.veiculos) {
            int alertas = 0, outras = 0;
            for (const testservice::OcorrenciaFrota& o : f.ocorrenciasDoVeiculo(v.veioid))
                (ehAlerta(o.ocoeveoid) ? alertas : outras) += 1;
            if (alertas >= 1 && outras >= 1) {
                veiculo = v.veioid;
                break;
            }
        }
        QVERIFY(veiculo != 0);

        ModalBoxes caixas;
        frmVeiculo janela(nullptr, &e.conf);
        QObject::connect(&janela, &frmVeiculo::atualizarOcorrencias, &e.principal, &tcpClient::atualizarOcorrencias);
        QObject::connect(&janela, &frmVeiculo::getOcoPendVeiooid, &e.principal, &tcpClient::getOcoPendVeiooid);
        QObject::connect(&e.cmd, &comandos::requestUpdateOccurrences, &janela, &frmVeiculo::requestUpdateOccurrences);
        QObject::connect(&e.conf, &cliConf::sigInsOcorrencia, &janela, &frmVeiculo::insOcorrencia);
        for (auto sinal : {&cliConf::atualizarOcorrencia, &cliConf::removerOcorrencia})
            QObject::connect(&e.conf, sinal, &janela, &frmVeiculo::atualizarOcorrencia);
        janela.mostrarVeiculo(veiculo, {}, true);
        janela.show();
        janela.carregarOcorrencias();

        QSignalSpy recarga(&e.cmd, &comandos::requestUpdateOccurrences);
        auto alertas = [&] {
            QList<dadosOcorrencia> r;
            for (const dadosOcorrencia& o : e.conf.getOcorrencias(veiculo))
                if (ehAlerta(o.getOcoeveoid()))
                    r << o;
            return r;
        };
        auto contagem = [&] {
            return tabela.item(tabela.linhaDoVeiculo(veiculo), tabelaMonitor::COL_ALERTAS)->text().toInt();
        };
        sessao.tocados.clear();
        for (QList<dadosOcorrencia> abertos = alertas(); !abertos.isEmpty(); abertos = alertas()) {
            dadosOcorrencia oco = abertos.first();
            const uint64_t id = oco.ocooid;
            janela.concluirOcorrencia(oco);
            QVERIFY(e.esperar([&] { return e.conf.getVeioidOcorrencia(id) == 0; }, 20000));
            QCOMPARE(contagem(), e.conf.contarOcorrencias(veiculo));
        }
        QVERIFY(recarga.count() > 0 || recarga.wait(20000));
        QVERIFY(sessao.s.esperarQuadro('C', 405, 1000));
        const int abertas = sessao.s.frota().ocorrenciasDoVeiculo(veiculo).size();
        QVERIFY(abertas > 0);
        QCOMPARE(e.conf.contarOcorrencias(veiculo), abertas);
        QCOMPARE(contagem(), abertas);
        QVERIFY(sessao.tocados.isEmpty());
    }
};

QTEST_MAIN(tst_monitorlogin)
#include "tst_monitorlogin.moc"
