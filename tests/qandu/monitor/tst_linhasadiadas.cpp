// Rows of a suspended grid's load, written when first read: whatever reads them first (the
// view, a sort by any column, a search, a column or summary filter, a live event while the
// row is hidden, a repaint, a point's name, a removal), the table shows what the same load
// written at once shows; a text filter over many such rows matches them in slices and ends
// as the same filter over written rows.
#include <QtTest>
#include <QHeaderView>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

#include "tempsettings.h"
#include "tst_tabelamonitor_apoio.h"

static TempSettings tempSettings;

namespace {

using T = tabelaMonitor;

const int PAPEIS[] = {Qt::DisplayRole,    Qt::DecorationRole, Qt::ToolTipRole, Qt::BackgroundRole,
                      Qt::ForegroundRole, Qt::FontRole,       Qt::TextAlignmentRole, Qt::UserRole,
                      Qt::UserRole + 1};

// A role's value in a form that compares between two tables (icons by their picture).
QVariant comparavel(const QVariant& v)
{
    if (v.userType() != QMetaType::QIcon)
        return v;
    const QIcon icone = qvariant_cast<QIcon>(v);
    if (icone.isNull())
        return QStringLiteral("<no icon>");
    const QImage imagem = icone.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(imagem.constBits()), int(imagem.sizeInBytes()));
}

// Two tables over one client state, fed the same login load: one writes its rows when they
// are first read, the other at once.
struct Par
{
    explicit Par(bool admin)
    {
        conf.iniciarBd();
        conf.setLoginAdministrador(admin);
        conf.setTempoAnaliseSemSinal(30);
        conf.insCliente(12, QStringLiteral("Cliente Doze"), QString(), QString());
        conf.insCliente(13, QStringLiteral("Cliente Treze"), QString(), QString());
        conf.insAtuador(dadosAtuador(1, QStringLiteral("Sirene"), 1, 1));
        conf.insAtuador(dadosAtuador(2, QStringLiteral("Bloqueio"), 1, 1));
        conf.insMotorista(1, QStringLiteral("Genérico"), QString(), QString(), QString(), QString(), QString(), 0, 7,
                          1, QString(), QString(), QString());
        conf.insMotorista(2, QStringLiteral("Do Doze"), QString(), QString(), QString(), QString(), QString(), 12, 7,
                          0, QString(), QString(), QString());
        conf.insMotorista(3, QStringLiteral("Do Treze"), QString(), QString(), QString(), QString(), QString(), 13,
                          8, 0, QString(), QString(), QString());
        conf.insPontoReferencia(dadosPontoReferencia(33, 0, QStringLiteral("Posto Central"), QString(), 0, 0, 0, 0,
                                                     QString(), 0, QString(), 0));
        for (tabelaMonitor** t : {&a, &b}) {
            QList<QLineEdit*>& edits = t == &a ? editsA : editsB;
            for (int i = 0; i < T::TOTAL_COLUNAS; ++i)
                edits.append(new QLineEdit);
            *t = new tabelaMonitor(nullptr, &conf, &edits);
        }
        b->setEscritaAdiada(false);
        ocultosA.reset(new QSignalSpy(a, &tabelaMonitor::setVeiculoHidden));
        ocultosB.reset(new QSignalSpy(b, &tabelaMonitor::setVeiculoHidden));
        gerar(4321);
    }
    ~Par()
    {
        ocultosA.reset();
        ocultosB.reset();
        delete a;
        delete b;
        qDeleteAll(editsA);
        qDeleteAll(editsB);
    }

    // A fleet in a shuffled order: varied texts, positions fresh and stale, free text, known
    // and unknown nearest points, drivers, occurrences with and without macros.
    void gerar(quint32 semente)
    {
        QRandomGenerator rnd(semente);
        veiculos.clear();
        posicoes.clear();
        ocorrencias.clear();
        QList<uint32_t> ids;
        for (uint32_t id = 1; id <= N; ++id)
            ids.append(id);
        std::shuffle(ids.begin(), ids.end(), rnd);
        const auto talvez = [&rnd](const QString& t) { return rnd.bounded(3) == 0 ? QString() : t; };
        for (uint32_t id : ids) {
            dadosVeiculo v(id, 12 + id % 2, QStringLiteral("P%1").arg(id, 3, 10, QLatin1Char('0')),
                           talvez(QStringLiteral("Modelo %1").arg(id % 4)), talvez(QStringLiteral("Branco")), QString(),
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           uint8_t(rnd.bounded(2)), talvez(QStringLiteral("Rota %1").arg(id % 3)),
                           talvez(QStringLiteral("n1")), talvez(QStringLiteral("Nota Santos")),
                           talvez(QStringLiteral("d1")), talvez(QStringLiteral("d2")),
                           talvez(QStringLiteral("Frota %1").arg(id % 5)), QStringLiteral("Grupo B"), 0, 0, 0, 0, 0,
                           QStringLiteral("2024-01-01 00:00:00"), 0, 0);
            conf.insVeiculo(v);
            veiculos.append(v);
            // Some vehicles come twice in the load, the second time with other notes.
            if (id % 9 == 0) {
                v.veinota2 = QStringLiteral("Segunda vez");
                conf.insVeiculo(v);
                veiculos.append(v);
            }
        }
        for (uint32_t id : ids) {
            if (id % 6 == 0)
                continue;
            posicoes.append(novaPosicao(id, rnd));
            // A second position of the load replaces the first.
            if (id % 10 == 1)
                posicoes.append(novaPosicao(id, rnd));
        }
        conf.insVeiculo_posicoesCargaInicial(posicoes);
        for (int k = 0; k < 70; ++k)
            ocorrencias.append(novaOcorrencia(1 + rnd.bounded(N), rnd));
        conf.insOcorrenciasCargaInicial(ocorrencias);
    }

    dadosVeiculo_posicao novaPosicao(uint32_t id, QRandomGenerator& rnd)
    {
        Pos p;
        p.veioid = id;
        // Well inside or well past the stale limit of 30 minutes.
        p.data = servicoHaMinutos(rnd.bounded(2) ? int(rnd.bounded(20)) : 40 + int(rnd.bounded(50)));
        p.velocidade = uint8_t(rnd.bounded(120));
        p.ignicao = uint8_t(rnd.bounded(2));
        p.satelite = rnd.bounded(8) == 0 ? 2 : 1;
        p.motorista = QList<uint32_t>{0, 7, 8, 9}.at(int(rnd.bounded(4)));
        p.pontoCod = QList<int32_t>{0, 33, -77}.at(int(rnd.bounded(3)));
        p.pontoDist = 1250;
        p.pontoGraus = 90;
        p.municipio = rnd.bounded(3) == 0 ? QStringLiteral("Santos") : QStringLiteral("Campinas");
        return p.registro();
    }

    dadosOcorrencia novaOcorrencia(uint32_t id, QRandomGenerator& rnd)
    {
        const uint32_t tipo = rnd.bounded(6);
        const QString regra = QList<QString>{QStringLiteral("1 E 1"), QStringLiteral("2 S 0"), QStringLiteral("7")}
                                  .at(int(rnd.bounded(3)));
        return ocorrencia(proxima++, id, tipo, servicoHaMinutos(int(rnd.bounded(30))), regra);
    }

    // The login's load, as the main window feeds it.
    void carregar(tabelaMonitor* t)
    {
        t->disableUpdateGrid();
        for (dadosVeiculo& v : veiculos)
            t->insVeiculo(v);
        QList<dadosVeiculo_posicao> primeira = posicoes.mid(0, posicoes.size() / 2);
        QList<dadosVeiculo_posicao> segunda = posicoes.mid(posicoes.size() / 2);
        t->insVeiculo_posicao_carga_inicial(primeira);
        t->insVeiculo_posicao_carga_inicial(segunda);
        t->insOcorrenciasCargaInicial(ocorrencias);
        t->enableUpdateGrid();
        t->setPronta(true);
    }

    void carregar()
    {
        carregar(a);
        carregar(b);
    }

    // Both tables, each with its filter edits.
    template <typename F>
    void ambas(F f)
    {
        f(a, editsA);
        f(b, editsB);
    }

    // Differences between the two tables: rows, order, hiding, every cell and role read by
    // its row and by the view, and the hiding told to the map.
    QStringList diferencas()
    {
        QStringList erros;
        QAbstractItemModel* ma = a->model();
        QAbstractItemModel* mb = b->model();
        // The view first: it is what a paint reads.
        if (ma->rowCount() != mb->rowCount())
            erros << QStringLiteral("%1 shown rows against %2").arg(ma->rowCount()).arg(mb->rowCount());
        for (int v = 0; v < qMin(ma->rowCount(), mb->rowCount()); ++v)
            for (int c = 0; c < T::TOTAL_COLUNAS; ++c)
                for (int papel : PAPEIS)
                    if (comparavel(ma->index(v, c).data(papel)) != comparavel(mb->index(v, c).data(papel)))
                        erros << QStringLiteral("view row %1 column %2 role %3: %4 against %5")
                                     .arg(v)
                                     .arg(c)
                                     .arg(papel)
                                     .arg(ma->index(v, c).data(papel).toString(),
                                          mb->index(v, c).data(papel).toString());
        if (a->rowCount() != b->rowCount())
            erros << QStringLiteral("%1 rows against %2").arg(a->rowCount()).arg(b->rowCount());
        for (int r = 0; r < qMin(a->rowCount(), b->rowCount()); ++r) {
            if (a->isRowHidden(r) != b->isRowHidden(r))
                erros << QStringLiteral("row %1 hidden %2").arg(r).arg(a->isRowHidden(r));
            for (int c = 0; c < T::TOTAL_COLUNAS; ++c) {
                const CelulaMonitor* x = a->item(r, c);
                const CelulaMonitor* y = b->item(r, c);
                if (!x != !y) {
                    erros << QStringLiteral("row %1 column %2 present %3").arg(r).arg(c).arg(x != nullptr);
                    continue;
                }
                for (int papel : PAPEIS)
                    if (x && comparavel(x->data(papel)) != comparavel(y->data(papel)))
                        erros << QStringLiteral("row %1 column %2 role %3: %4 against %5")
                                     .arg(r)
                                     .arg(c)
                                     .arg(papel)
                                     .arg(x->data(papel).toString(), y->data(papel).toString());
            }
        }
        for (uint32_t id = 1; id <= N; ++id)
            if (a->linhaDoVeiculo(id) != b->linhaDoVeiculo(id))
                erros << QStringLiteral("vehicle %1 at row %2 against %3")
                             .arg(id)
                             .arg(a->linhaDoVeiculo(id))
                             .arg(b->linhaDoVeiculo(id));
        if (*ocultosA != *ocultosB)
            erros << QStringLiteral("the map's hiding differs");
        return erros;
    }

    // A vehicle whose row nothing has read in the table that writes it late.
    uint32_t naoLido(uint32_t desde) const
    {
        for (uint32_t id = desde; id <= N; ++id) {
            const int r = a->linhaDoVeiculo(id);
            if (r >= 0 && a->model() && static_cast<modeloMonitor*>(a->model())->adiada(r))
                return id;
        }
        return 0;
    }

    static constexpr uint32_t N = 40;
    cliConf conf;
    QList<QLineEdit*> editsA;
    QList<QLineEdit*> editsB;
    tabelaMonitor* a = nullptr;
    tabelaMonitor* b = nullptr;
    std::unique_ptr<QSignalSpy> ocultosA;
    std::unique_ptr<QSignalSpy> ocultosB;
    QList<dadosVeiculo> veiculos;
    QList<dadosVeiculo_posicao> posicoes;
    QList<dadosOcorrencia> ocorrencias;
    uint64_t proxima = 1;
};

// What the map was last told of each vehicle of 1..n that has a row: the hiding of all
// (vehicle 0), then each one's own.
QVector<bool> mapaFinal(const QSignalSpy& spy, uint32_t n, tabelaMonitor* t)
{
    QVector<bool> ocultos(int(n) + 1, false);
    for (const QList<QVariant>& a : spy) {
        const uint32_t id = a.at(0).value<uint32_t>();
        if (id == 0)
            ocultos.fill(a.at(1).toBool());
        else if (id <= n)
            ocultos[int(id)] = a.at(1).toBool();
    }
    for (uint32_t id = 1; id <= n; ++id)
        if (t->linhaDoVeiculo(id) < 0)
            ocultos[int(id)] = false;
    return ocultos;
}

} // namespace

class tst_linhasadiadas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<uint32_t>("uint32_t"); }

    // Each column sorted before anything read a row, both ways: the same order and cells.
    void ordenadaPorColuna_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("ordem");
        for (int c = 0; c < T::TOTAL_COLUNAS; ++c)
            QTest::newRow(qPrintable(QStringLiteral("coluna %1").arg(c))) << c << int(Qt::AscendingOrder);
        for (int c : {int(T::COL_CLIENTE), int(T::COL_DATA_POSICAO), int(T::COL_ALERTAS), int(T::COL_MACRO),
                      int(T::COL_MOTORISTA), int(T::COL_PONTO_PROXIMO)})
            QTest::newRow(qPrintable(QStringLiteral("coluna %1 decrescente").arg(c))) << c << int(Qt::DescendingOrder);
    }

    void ordenadaPorColuna()
    {
        QFETCH(int, coluna);
        QFETCH(int, ordem);
        Par par(false);
        par.carregar();
        QVERIFY(par.naoLido(1) != 0);
        par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
            t->horizontalHeader()->setSortIndicator(coluna, Qt::SortOrder(ordem));
            t->horizontalHeader_sectionClicked(coluna);
        });
        const QStringList erros = par.diferencas();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 8).join(QStringLiteral("\n"))));
    }

    // The first read of the late rows by each other path, on an operator's and on an
    // administrator's login.
    void primeiraLeitura_data()
    {
        QTest::addColumn<int>("caminho");
        QTest::addColumn<bool>("admin");
        const char* nomes[] = {"view",           "search",        "column filter", "summary filter",
                               "live while hidden", "repaint",     "point named",   "removed and back",
                               "video cells",    "second login"};
        for (bool admin : {false, true})
            for (int k = 0; k < int(sizeof nomes / sizeof nomes[0]); ++k)
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(nomes[k]),
                                                                    admin ? QStringLiteral(", administrator")
                                                                          : QString())))
                    << k << admin;
    }

    void primeiraLeitura()
    {
        QFETCH(int, caminho);
        QFETCH(bool, admin);
        Par par(admin);
        par.carregar();
        const uint32_t v = par.naoLido(1);
        const uint32_t w = par.naoLido(v + 1);
        QVERIFY(v != 0 && w != 0);
        QList<uint32_t> resumo;
        for (uint32_t id = 1; id <= Par::N; id += 3)
            if (id != v)
                resumo.append(id);
        QRandomGenerator rnd(99);
        switch (caminho) {
        case 0:
            break;
        case 1:
            par.ambas([](tabelaMonitor* t, QList<QLineEdit*>&) { t->filtrar(QStringLiteral("santos")); });
            break;
        case 2:
            par.ambas([](tabelaMonitor* t, QList<QLineEdit*>& edits) {
                edits.at(T::COL_MUNICIPIO)->setText(QStringLiteral("santos"));
                t->filtrarColunas();
            });
            break;
        case 3:
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->filtroResumoEventos(resumo); });
            break;
        case 4: {
            // Hidden by the summary filter, then a position, occurrences and a vehicle update
            // reach rows nothing has read, and the filter goes.
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->filtroResumoEventos(resumo); });
            par.conf.insVeiculo_posicao(par.novaPosicao(v, rnd));
            const dadosVeiculo_posicao p = par.conf.getVeiculo_posicao(v);
            const dadosOcorrencia o1 = par.novaOcorrencia(v, rnd);
            const dadosOcorrencia o2 = par.novaOcorrencia(w, rnd);
            par.conf.insOcorrencia(o1);
            par.conf.insOcorrencia(o2);
            dadosVeiculo outro = par.veiculos.first();
            outro.veinota1 = QStringLiteral("Atualizado");
            par.conf.insVeiculo(outro);
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
                t->insVeiculo_posicao(p);
                t->insOcorrencia(o1);
                t->insOcorrencia(o2);
                t->insVeiculo(outro);
                t->removerFiltro();
            });
            break;
        }
        case 5:
            par.conf.setTempoAnaliseSemSinal(10);
            par.ambas([](tabelaMonitor* t, QList<QLineEdit*>&) { t->repintarTabela(); });
            break;
        case 6:
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
                t->getPontoReferenciaOk(par.conf.novoComando(112, 77u, t), QStringLiteral("Base Sul"));
            });
            break;
        case 7: {
            const dadosVeiculo volta = par.veiculos.at(par.veiculos.size() / 2);
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
                dadosVeiculo copia = volta;
                t->removerVeiculo(v);
                t->removerVeiculo(volta.veioid);
                t->insVeiculo(copia);
            });
            break;
        }
        case 8: {
            // A video cell written as the main window writes it after the login.
            CelulaMonitor celula;
            celula.setIcon(QIcon(QStringLiteral(":/main/imagens/video.png")));
            celula.setToolTip(QStringLiteral("Visualizar"));
            celula.setData(Qt::UserRole, QStringLiteral("videoevento://x"));
            celula.setData(Qt::UserRole + 1, 4);
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
                t->setItem(t->linhaDoVeiculo(v), T::COL_VIDEO, celula);
            });
            QVERIFY(static_cast<modeloMonitor*>(par.a->model())->adiada(par.a->linhaDoVeiculo(v)));
            break;
        }
        case 9:
            // A second login: the first one's late rows and loads are gone.
            par.gerar(777);
            par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->limpar(); });
            par.carregar();
            break;
        }
        const QStringList erros = par.diferencas();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 8).join(QStringLiteral("\n"))));
    }

    void filtroEmFatias_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aoVivo");
        QTest::newRow("cidade") << QStringLiteral("santos") << false;
        QTest::newRow("maiusculas") << QStringLiteral("CAMPINAS") << false;
        QTest::newRow("acento e caixa") << QStringLiteral("GENÉRICO") << false;
        QTest::newRow("cidade, ao vivo") << QStringLiteral("Santos") << true;
        QTest::newRow("nota, ao vivo") << QStringLiteral("nota santos") << true;
        QTest::newRow("acento, ao vivo") << QStringLiteral("genérico") << true;
    }

    // A text filter over many rows that still wait matches them a slice at a time, with
    // the rows matched so far shown and live changes coming between the slices: once it
    // ends, the rows shown, every cell and what the map hides are those of the same filter
    // and changes on rows written at once.
    void filtroEmFatias()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aoVivo);
        Par par(false);
        par.a->setLinhasPorFatiaFiltro(3);
        par.carregar();
        QVERIFY(par.naoLido(1) != 0);
        QSignalSpy concluido(par.a, &tabelaMonitor::filtroConcluido);
        par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->filtrar(texto); });
        QVERIFY(par.a->filtrandoEmFatias());
        QVERIFY(!par.b->filtrandoEmFatias());
        QRandomGenerator rnd(5);
        int passo = 0;
        int fatias = 0;
        while (par.a->filtrandoEmFatias() || (aoVivo && passo < 16)) {
            if (aoVivo) {
                const uint32_t id = 1 + uint32_t(passo * 7) % Par::N;
                switch (passo % 4) {
                case 0: {
                    // A fresh position in another town, the driver kept.
                    Pos nova;
                    nova.veioid = id;
                    nova.data = servicoHaMinutos(int(rnd.bounded(20)));
                    nova.velocidade = uint8_t(rnd.bounded(120));
                    nova.motorista = par.conf.getVeiculo_posicao(id).getVeipmotoristalogin();
                    nova.municipio = passo % 8 == 0 ? QStringLiteral("Santos") : QStringLiteral("Campinas");
                    par.conf.insVeiculo_posicao(nova.registro());
                    const dadosVeiculo_posicao p = par.conf.getVeiculo_posicao(id);
                    par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->insVeiculo_posicao(p); });
                    break;
                }
                case 1: {
                    const dadosOcorrencia o = par.novaOcorrencia(id, rnd);
                    par.conf.insOcorrencia(o);
                    par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->insOcorrencia(o); });
                    break;
                }
                case 2: {
                    dadosVeiculo v = par.veiculos.at(int(id) % par.veiculos.size());
                    v.veinota1 = passo % 8 == 2 ? QStringLiteral("Nota Santos Genérico") : QStringLiteral("Outra");
                    par.conf.insVeiculo(v);
                    par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
                        dadosVeiculo copia = v;
                        t->insVeiculo(copia);
                    });
                    break;
                }
                default:
                    par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->removerVeiculo(id); });
                    break;
                }
            }
            ++passo;
            // The slices run from the event loop.
            const int antes = par.a->model()->rowCount();
            QCoreApplication::processEvents();
            fatias += par.a->model()->rowCount() != antes ? 1 : 0;
            QVERIFY(passo < 1000);
        }
        QVERIFY(passo > 3);
        QVERIFY(fatias > 0);
        QCOMPARE(concluido.count(), 1);
        QStringList erros = par.diferencas();
        // The map is told of each row as it is matched: the order differs, not the outcome.
        erros.removeAll(QStringLiteral("the map's hiding differs"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 8).join(QStringLiteral("\n"))));
        QCOMPARE(mapaFinal(*par.ocultosA, Par::N, par.a), mapaFinal(*par.ocultosB, Par::N, par.b));
        int mostradas = 0;
        for (int r = 0; r < par.b->rowCount(); ++r)
            mostradas += par.b->isRowHidden(r) ? 0 : 1;
        QVERIFY(mostradas > 0);
        QVERIFY(mostradas < par.b->rowCount());
    }

    // A new filter, the summary filter or its removal ends a filter still in slices.
    void filtroEmFatiasInterrompido_data()
    {
        QTest::addColumn<int>("caminho");
        QTest::newRow("outro texto") << 0;
        QTest::newRow("resumo") << 1;
        QTest::newRow("sem filtro") << 2;
    }

    void filtroEmFatiasInterrompido()
    {
        QFETCH(int, caminho);
        Par par(false);
        par.a->setLinhasPorFatiaFiltro(3);
        par.carregar();
        par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) { t->filtrar(QStringLiteral("campinas")); });
        QVERIFY(par.a->filtrandoEmFatias());
        QCoreApplication::processEvents();
        QVERIFY(par.a->filtrandoEmFatias());
        QList<uint32_t> resumo;
        for (uint32_t id = 2; id <= Par::N; id += 3)
            resumo.append(id);
        par.ambas([&](tabelaMonitor* t, QList<QLineEdit*>&) {
            if (caminho == 0)
                t->filtrar(QStringLiteral("SANTOS"));
            else if (caminho == 1)
                t->filtroResumoEventos(resumo);
            else
                t->removerFiltro();
        });
        QTRY_VERIFY(!par.a->filtrandoEmFatias());
        QStringList erros = par.diferencas();
        erros.removeAll(QStringLiteral("the map's hiding differs"));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 8).join(QStringLiteral("\n"))));
        QCOMPARE(mapaFinal(*par.ocultosA, Par::N, par.a), mapaFinal(*par.ocultosB, Par::N, par.b));
    }

    // A row read by the view is written then, once: rows the view never reaches stay
    // unwritten, and what the view read first it reads again unchanged.
    void soAsLinhasLidas()
    {
        Par par(false);
        par.carregar();
        auto* modelo = static_cast<modeloMonitor*>(par.a->model());
        int esperando = 0;
        for (int r = 0; r < par.a->rowCount(); ++r)
            esperando += modelo->adiada(r) ? 1 : 0;
        QCOMPARE(esperando, par.a->rowCount());
        const QVariant fundo = modelo->index(3, T::COL_PLACA).data(Qt::BackgroundRole);
        const QString cliente = modelo->index(3, T::COL_CLIENTE).data().toString();
        QVERIFY(!modelo->adiada(modelo->linhaDaVisivel(3)));
        QVERIFY(modelo->adiada(modelo->linhaDaVisivel(4)));
        QCOMPARE(modelo->index(3, T::COL_PLACA).data(Qt::BackgroundRole), fundo);
        QCOMPARE(modelo->index(3, T::COL_CLIENTE).data().toString(), cliente);
        QVERIFY(!cliente.isEmpty());
    }
};

QTEST_MAIN(tst_linhasadiadas)
#include "tst_linhasadiadas.moc"
