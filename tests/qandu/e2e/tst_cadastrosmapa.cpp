// The four list registers of a map window (areas, reference points, routes, Ymr areas)
// against the test service, with a recorder in the map's place: the refusal per right,
// the list filled only for the register's own ticket, the row texts and the filter,
// deletes per selected row applied to the next list, and the map signals. What a filter
// hides is out of reach of every button, and the delete question names what it deletes.
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "cadastros.h"
#include "estacao.h"
#include "frota.h"
#include "geo/frmcadarea.h"
#include "geo/frmcadpontoreferencia.h"
#include "geo/frmcadrota.h"
#include "modalboxes.h"
#include "onboardareas/frmcadareaymr.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {

const QString LOGIN = QStringLiteral("ana");
const QString SENHA = QStringLiteral("pw");

QString ids(const QList<uint32_t>& l)
{
    QStringList t;
    for (uint32_t i : l)
        t << QString::number(i);
    return t.join(QLatin1Char(','));
}

// One register under test: how it is opened and what it asks and deletes with.
struct Caso
{
    QDialog* janela = nullptr;
    std::function<void()> abrir;
    quint16 lista = 0;
    quint16 exclusao = 0;
    int bit = 0;
    QString tituloRecusa;
    const char* selecionarTodos = nullptr;
};

} // namespace

class tst_cadastrosmapa : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testservice::ServicoTeste> s;
    std::unique_ptr<Estacao> e;
    std::unique_ptr<frmCadArea> area;
    std::unique_ptr<frmCadPontoReferencia> ponto;
    std::unique_ptr<frmCadRota> rota;
    std::unique_ptr<frmCadAreaYmr> ymr;
    QStringList mapa;   // what the map was asked, in order
    QList<quint32> idsYmr, idsAreas, idsRotas;

    Caso caso(const QString& nome)
    {
        if (nome == QLatin1String("area"))
            return {area.get(), [this] { area->show(); }, 410, 34, 7, QStringLiteral("Restrição"), "btnSelTodos"};
        if (nome == QLatin1String("ponto"))
            return {ponto.get(), [this] { ponto->show(); }, 41, 40, 6, QStringLiteral("Restrição"), "btnSelTodos"};
        if (nome == QLatin1String("rota"))
            return {rota.get(), [this] { rota->show(); }, 26, 25, 8, QStringLiteral("Restrição"), nullptr};
        return {ymr.get(), [this] { ymr->show(); }, 190, 192, 17, QStringLiteral("Restrição de acesso"),
                "btnSelecTodos"};
    }
    static QListWidget* lista(QDialog* j) { return j->findChild<QListWidget*>(); }
    static QStringList textos(QDialog* j)
    {
        QStringList r;
        for (int i = 0; i < lista(j)->count(); ++i)
            r << lista(j)->item(i)->text();
        return r;
    }
    static QStringList visiveis(QDialog* j)
    {
        QStringList r;
        for (int i = 0; i < lista(j)->count(); ++i)
            if (!lista(j)->item(i)->isHidden())
                r << lista(j)->item(i)->text();
        return r;
    }
    static QListWidgetItem* linha(QDialog* j, const QString& texto)
    {
        const QList<QListWidgetItem*> achados = lista(j)->findItems(texto, Qt::MatchExactly);
        return achados.size() == 1 ? achados.first() : nullptr;
    }
    // A click on the row, as the operator picks it.
    static void clicarLinha(QDialog* j, QListWidgetItem* item)
    {
        QListWidget* l = lista(j);
        l->scrollToItem(item);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(item).center());
    }
    static QLineEdit* campoFiltro(QDialog* j) { return j->findChild<QLineEdit*>(QStringLiteral("edtFiltro")); }
    static void clicar(QDialog* j, const char* botao)
    {
        QPushButton* b = j->findChild<QPushButton*>(QLatin1String(botao));
        QVERIFY2(b, botao);
        b->click();
    }
    // Opened and filled from its own answer.
    bool aberto(const Caso& c)
    {
        c.abrir();
        if (c.janela->isEnabled() || !c.janela->isVisible())
            return false;
        return e->esperar([&c] { return c.janela->isEnabled(); }, 10000);
    }
    QList<testservice::Quadro> pedidosDe(quint16 codigo) const
    {
        QList<testservice::Quadro> r;
        for (const testservice::Quadro& q : s->quadros('C'))
            if (q.codigo == codigo)
                r << q;
        return r;
    }

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        s.reset(new testservice::ServicoTeste);
        s->setLogin(LOGIN);
        s->setSenha(SENHA);
        s->setVeiculos(2);
        s->setSemente(7);
        testservice::Frota f = s->frota();
        f.pontos.clear();
        const QStringList nomesPontos{QStringLiteral("Patio"), QStringLiteral("base"), QStringLiteral("Doca")};
        for (int i = 0; i < nomesPontos.size(); ++i) {
            testservice::PontoReferenciaFrota p;
            p.poreoid = quint32(7001 + i);
            p.porenome = nomesPontos.at(i);
            p.porelogin = i == 1 ? QStringLiteral("bia") : LOGIN;
            p.porelatitude1 = -23.5;
            p.porelongitude1 = -46.6;
            f.pontos << p;
        }
        s->setFrota(f);
        testservice::Cadastros& c = s->cadastros();
        c.areas.clear();
        c.rotas.clear();
        c.areasYmr.clear();
        for (const QString& n : {QStringLiteral("Patio"), QStringLiteral("Centro"), QStringLiteral("Zona")}) {
            testservice::Cadastros::Area a;
            a.nome = n;
            a.login = LOGIN;
            const quint32 id = c.novoId();
            c.areas.insert(id, a);
            idsAreas << id;
            testservice::Cadastros::AreaYmr y;
            y.nome = n;
            y.login = n == QLatin1String("Zona") ? QStringLiteral("bia") : LOGIN;
            const quint32 idy = c.novoId();
            c.areasYmr.insert(idy, y);
            idsYmr << idy;
        }
        testservice::Cadastros::Rota r;
        r.nome = QStringLiteral("Centro");
        r.raio = 250;
        r.login = QStringLiteral("x");
        idsRotas << c.novoId();
        c.rotas.insert(idsRotas.last(), r);
        r.nome = QStringLiteral("Anel");
        r.raio = 100;
        idsRotas << c.novoId();
        c.rotas.insert(idsRotas.last(), r);
        QVERIFY(s->iniciar());
        e.reset(new Estacao(s->porta()));
        QVERIFY(e->logar(LOGIN, SENHA) && e->esperarFim(60000) && !e->erro);

        tcpClient* t = &e->principal;
        comandos* cmd = &e->cmd;
        area.reset(new frmCadArea(nullptr, &e->conf));
        ponto.reset(new frmCadPontoReferencia(nullptr, &e->conf));
        rota.reset(new frmCadRota(nullptr, &e->conf));
        ymr.reset(new frmCadAreaYmr(nullptr, &e->conf));
        connect(area.get(), &frmCadArea::getAreas, t, &tcpClient::getAreas);
        connect(area.get(), &frmCadArea::excluirArea, t, &tcpClient::excluirArea);
        connect(cmd, &comandos::getAreasOk, area.get(), &frmCadArea::getAreasOk);
        connect(ponto.get(), &frmCadPontoReferencia::getPontosReferencia, t, &tcpClient::getPontosReferencia);
        connect(ponto.get(), &frmCadPontoReferencia::excluirPontoReferencia, t, &tcpClient::excluirPontoReferencia);
        connect(cmd, &comandos::getPontosReferenciaOk, ponto.get(), &frmCadPontoReferencia::getPontosReferenciaOk);
        connect(rota.get(), &frmCadRota::getRotas, t, &tcpClient::getRotas);
        connect(rota.get(), &frmCadRota::excluirRota, t, &tcpClient::excluirRota);
        connect(rota.get(), &frmCadRota::getPontosRota, t, &tcpClient::getPontosRota);
        connect(cmd, &comandos::getRotasOk, rota.get(), &frmCadRota::getRotasOk);
        connect(ymr.get(), &frmCadAreaYmr::getAreasYmr, t, &tcpClient::getAreasYmr);
        connect(ymr.get(), &frmCadAreaYmr::excluirAreaYmr, t, &tcpClient::excluirAreaYmr);
        connect(cmd, &comandos::getAreasYmrOk, ymr.get(), &frmCadAreaYmr::getAreasYmrOk);

        // The recorder in the map's place.
        auto gravar = [this](const QString& o) { return [this, o](const QList<uint32_t>& l) { mapa << o + ' ' + ids(l); }; };
        connect(area.get(), &frmCadArea::adicionarArea, this, [this] { mapa << QStringLiteral("adicionarArea"); });
        connect(area.get(), &frmCadArea::exibirArea, this, gravar(QStringLiteral("exibirArea")));
        connect(area.get(), &frmCadArea::removerArea, this, gravar(QStringLiteral("removerArea")));
        connect(ponto.get(), &frmCadPontoReferencia::exibirPontoReferencia, this, gravar(QStringLiteral("exibirPonto")));
        connect(ponto.get(), &frmCadPontoReferencia::removerPontoReferencia, this, gravar(QStringLiteral("removerPonto")));
        connect(ponto.get(), &frmCadPontoReferencia::editar_ponto_referencia, this,
                [this](dadosPontoReferencia& p) { mapa << QStringLiteral("editarPonto ") + p.getPorenome(); });
        connect(rota.get(), &frmCadRota::adicionarRota, this, [this] { mapa << QStringLiteral("adicionarRota"); });
        connect(rota.get(), &frmCadRota::removerRota, this, [this] { mapa << QStringLiteral("removerRota"); });
        connect(ymr.get(), &frmCadAreaYmr::adicionarAreaYmr, this, [this] { mapa << QStringLiteral("adicionarAreaYmr"); });
        connect(ymr.get(), &frmCadAreaYmr::exibirAreaYmr, this, gravar(QStringLiteral("exibirAreaYmr")));
        connect(ymr.get(), &frmCadAreaYmr::removerAreaYmr, this, gravar(QStringLiteral("removerAreaYmr")));
        connect(ymr.get(), &frmCadAreaYmr::editarAreaYmr, this,
                [this](dadosAreaYmr& a) { mapa << QStringLiteral("editarAreaYmr ") + a.getAreymrnome(); });
    }

    void cleanupTestCase()
    {
        area.reset();
        ponto.reset();
        rota.reset();
        ymr.reset();
        e.reset();
        s.reset();
    }

    void init()
    {
        mapa.clear();
        e->conf.setPermissaoVisualizacao(~uint64_t(0));
    }

    void cleanup()
    {
        // Closed, its filter empty, whatever a failure left.
        for (QDialog* j : std::initializer_list<QDialog*>{area.get(), ponto.get(), rota.get(), ymr.get()})
            j->reject();
        for (quint16 codigo : {quint16(34), quint16(40), quint16(25), quint16(192)})
            s->definirResposta(codigo, nullptr);
    }

    void recusa_data()
    {
        QTest::addColumn<QString>("nome");
        for (const char* n : {"area", "ponto", "rota", "ymr"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    // Without its right the register shows the refusal, asks nothing and stays closed.
    void recusa()
    {
        QFETCH(QString, nome);
        const Caso c = caso(nome);
        c.janela->hide();
        e->conf.setPermissaoVisualizacao(~(uint64_t(1) << c.bit));
        const int pedidos = e->conf.quantidadeComandos();
        ModalBoxes caixas;
        c.abrir();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, c.tituloRecusa);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(e->conf.quantidadeComandos(), pedidos);
        QVERIFY(!c.janela->isVisible());
    }

    void lista_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("filtradas");
        QTest::newRow("area") << "area" << QStringList{"ana: Centro", "ana: Patio", "ana: Zona"} << "NA: P"
                              << QStringList{"ana: Patio"};
        // Points in the cache's plain order: capitals first.
        QTest::newRow("ponto") << "ponto" << QStringList{"ana: Doca", "ana: Patio", "bia: base"} << "BIA"
                               << QStringList{"bia: base"};
        QTest::newRow("rota") << "rota" << QStringList{"x: Anel Raio: 100 metros", "x: Centro Raio: 250 metros"}
                              << "METROS" << QStringList{"x: Anel Raio: 100 metros", "x: Centro Raio: 250 metros"};
        QTest::newRow("ymr") << "ymr" << QStringList{"ana: Centro", "ana: Patio", "bia: Zona"} << "NA: P"
                             << QStringList{"ana: Patio"};
    }

    // Filled from its own answer; an answer to another requester leaves it disabled and
    // unchanged; closing clears the filter.
    void lista()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, linhas);
        QFETCH(QString, filtro);
        QFETCH(QStringList, filtradas);
        const Caso c = caso(nome);
        QVERIFY(aberto(c));
        QCOMPARE(textos(c.janela), linhas);
        c.janela->findChild<QLineEdit*>(QStringLiteral("edtFiltro"))->setText(filtro);
        QCOMPARE(visiveis(c.janela), filtradas);
        c.janela->reject();
        QCOMPARE(c.janela->findChild<QLineEdit*>(QStringLiteral("edtFiltro"))->text(), QString());
        QCOMPARE(visiveis(c.janela), linhas);

        // Its own request goes unanswered; another requester's answer arrives.
        s->enfileirarResposta(c.lista, testservice::Resposta::nenhuma());
        c.abrir();
        QVERIFY(!c.janela->isEnabled());
        QObject outro;
        int respostas = 0;
        auto contar = [&respostas](uint16_t) { ++respostas; };
        QList<QMetaObject::Connection> ligacoes{connect(&e->cmd, &comandos::getAreasOk, &outro, contar),
                                                connect(&e->cmd, &comandos::getPontosReferenciaOk, &outro, contar),
                                                connect(&e->cmd, &comandos::getRotasOk, &outro, contar),
                                                connect(&e->cmd, &comandos::getAreasYmrOk, &outro, contar)};
        QTRY_COMPARE_WITH_TIMEOUT(pedidosDe(c.lista).size() > 0, true, 10000);
        const QMetaMethod pedido = e->principal.metaObject()->method(e->principal.metaObject()->indexOfSlot(
            c.lista == 410 ? "getAreas(QObject*)"
                           : c.lista == 41 ? "getPontosReferencia(QObject*)"
                                           : c.lista == 26 ? "getRotas(QObject*)" : "getAreasYmr(QObject*)"));
        QVERIFY(pedido.invoke(&e->principal, Q_ARG(QObject*, &outro)));
        QTRY_COMPARE_WITH_TIMEOUT(respostas, 1, 10000);
        QVERIFY(!c.janela->isEnabled());
        QCOMPARE(textos(c.janela), linhas);
        c.janela->reject();
        s->limparQuadros();
    }

    // Exibir hides the register and asks the map for the selected ids; Remover leaves it
    // open; with nothing selected a box and no signal; Editar takes exactly one row.
    void mapaYmr()
    {
        const Caso c = caso(QStringLiteral("ymr"));
        QVERIFY(aberto(c));
        ModalBoxes caixas;
        clicar(c.janela, "btnExibir");
        clicar(c.janela, "btnEditar");
        QCOMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.caixas().at(0).titulo, QStringLiteral("Exibir Área Ymr"));
        QCOMPARE(caixas.caixas().at(0).texto, QStringLiteral("Uma Área Ymr deve ser selecionada!"));
        QCOMPARE(caixas.caixas().at(1).texto, QStringLiteral("Selecione uma área Ymr para editar!"));
        lista(c.janela)->item(2)->setSelected(true);
        lista(c.janela)->item(0)->setSelected(true);
        const QString sel = ids({lista(c.janela)->item(2)->data(Qt::UserRole).toUInt(),
                                 lista(c.janela)->item(0)->data(Qt::UserRole).toUInt()});
        clicar(c.janela, "btnEditar");
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Selecione somente uma área Ymr para editar!"));
        clicar(c.janela, "btnRemover");
        QVERIFY(c.janela->isVisible());
        clicar(c.janela, "btnExibir");
        QVERIFY(!c.janela->isVisible());
        lista(c.janela)->item(2)->setSelected(false);
        clicar(c.janela, "btnEditar");
        clicar(c.janela, "btnAdicionar");
        QCOMPARE(mapa, (QStringList{"removerAreaYmr " + sel, "exibirAreaYmr " + sel, "editarAreaYmr Centro",
                                    "adicionarAreaYmr"}));
    }

    void ocultaForaDeAlcance_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("oculta");     // picked, then hidden by the filter
        QTest::addColumn<QString>("visivel");    // the row shown, picked or not
        QTest::addColumn<bool>("escolherVisivel");
        QTest::addColumn<quint16>("codigo");      // request of the button, 0 for none
        QTest::addColumn<QStringList>("mapaEsperado");   // {id} and {nome} of the visible row
        QTest::addColumn<QString>("caixa");      // the box's text ({nome}), empty for none

        struct Registro
        {
            const char* nome;
            const char* filtro;
            const char* oculta;
            const char* visivel;
        };
        const Registro registros[] = {
            {"area", "t", "ana: Zona", "ana: Patio"},
            {"ponto", "i", "ana: Doca", "ana: Patio"},
            {"rota", "Centro", "x: Anel Raio: 100 metros", "x: Centro Raio: 250 metros"},
            {"ymr", "t", "bia: Zona", "ana: Patio"},
        };
        struct Acao
        {
            const char* nome;
            const char* botao;
            quint16 codigo;
            QStringList mapa;
            QString pergunta;       // with the visible row picked
            QString semEscolha;     // with nothing picked
        };
        const QString sim = QStringLiteral("Tem certeza que deseja excluir ");
        const QHash<QString, QList<Acao>> acoes{
            {"area",
             {{"excluir", "btnExcluir", 34, {}, sim + QString::fromUtf8("a Área \"{nome}\"?"), QString()},
              {"exibir", "btnExibir", 0, {"exibirArea {id}"}, QString(), QString()},
              {"remover", "btnRemover", 0, {"removerArea {id}"}, QString(), QString()}}},
            {"ponto",
             {{"excluir", "btnExcluir", 40, {"removerPonto "}, sim + QStringLiteral("o ponto \"{nome}\"?"),
               QString()},
              {"editar", "btnEditar", 0, {"editarPonto {nome}"}, QString(), "Selecione um ponto para editar!"},
              {"exibir", "btnExibir", 0, {"exibirPonto {id}"}, QString(), QString()},
              {"remover", "btnRemover", 0, {"removerPonto {id}"}, QString(), QString()}}},
            {"rota",
             {{"excluir", "btnExcluir", 25, {}, sim + QStringLiteral("a rota \"{nome}\"?"), QString()},
              {"editar", "btnEditar", 27, {}, QString(), QString()},
              {"exibir", "btnExibir", 27, {}, QString(), QString()}}},
            {"ymr",
             {{"excluir", "btnExcluir", 192, {"removerAreaYmr "},
               sim + QString::fromUtf8("a Área Ymr \"{nome}\"?"), QString()},
              {"editar", "btnEditar", 0, {"editarAreaYmr {nome}"}, QString(),
               QString::fromUtf8("Selecione uma área Ymr para editar!")},
              {"exibir", "btnExibir", 0, {"exibirAreaYmr {id}"}, QString(),
               QString::fromUtf8("Uma Área Ymr deve ser selecionada!")},
              {"remover", "btnRemover", 0, {"removerAreaYmr {id}"}, QString(),
               QString::fromUtf8("Uma área Ymr deve ser selecionada!")}}},
        };
        for (const Registro& r : registros) {
            for (const Acao& a : acoes.value(QLatin1String(r.nome))) {
                for (bool escolher : {false, true}) {
                    const QByteArray linha = QByteArray(r.nome) + ' ' + a.nome + (escolher ? " visível" : " nada");
                    QTest::newRow(linha.constData())
                        << QString::fromLatin1(r.nome) << QString::fromLatin1(a.botao) << QString::fromLatin1(r.filtro)
                        << QString::fromLatin1(r.oculta) << QString::fromLatin1(r.visivel) << escolher
                        << (escolher ? a.codigo : quint16(0)) << (escolher ? a.mapa : QStringList())
                        << (escolher ? a.pergunta : a.semEscolha);
                }
            }
        }
    }

    // A row picked, then a filter typed that hides it: the button takes only the visible row
    // picked after it, or nothing; the hidden row's id goes nowhere.
    void ocultaForaDeAlcance()
    {
        QFETCH(QString, nome);
        QFETCH(QString, botao);
        QFETCH(QString, filtro);
        QFETCH(QString, oculta);
        QFETCH(QString, visivel);
        QFETCH(bool, escolherVisivel);
        QFETCH(quint16, codigo);
        QFETCH(QStringList, mapaEsperado);
        QFETCH(QString, caixa);
        const Caso c = caso(nome);
        // Deletes are acknowledged and not applied: the next rows find the records again.
        s->definirResposta(c.exclusao, [](const testservice::Quadro&) -> QList<testservice::Resposta> {
            return {testservice::Resposta::ack()};
        });
        QVERIFY(aberto(c));
        QListWidgetItem* itemOculto = linha(c.janela, oculta);
        QListWidgetItem* itemVisivel = linha(c.janela, visivel);
        QVERIFY(itemOculto && itemVisivel);
        const uint32_t idOculto = itemOculto->data(Qt::UserRole).toUInt();
        const uint32_t idVisivel = itemVisivel->data(Qt::UserRole).toUInt();
        const QString nomeVisivel = visivel.section(QStringLiteral(": "), 1).section(QStringLiteral(" Raio: "), 0, 0);
        clicarLinha(c.janela, itemOculto);
        QVERIFY(itemOculto->isSelected());
        QTest::keyClicks(campoFiltro(c.janela), filtro);
        QVERIFY(itemOculto->isHidden() && !itemVisivel->isHidden());
        const bool ocultaSolta = !itemOculto->isSelected() && lista(c.janela)->currentItem() != itemOculto;
        if (escolherVisivel)
            clicarLinha(c.janela, itemVisivel);

        mapa.clear();
        s->limparQuadros();
        {
            ModalBoxes caixas;
            caixas.responder(QStringLiteral("&Sim"));
            clicar(c.janela, botao.toLatin1().constData());
            if (caixa.isEmpty()) {
                QCOMPARE(caixas.quantidade(), 0);
            } else {
                QCOMPARE(caixas.quantidade(), 1);
                QCOMPARE(caixas.ultima().texto, QString(caixa).replace(QStringLiteral("{nome}"), nomeVisivel));
            }
        }
        for (QString& m : mapaEsperado)
            m.replace(QStringLiteral("{id}"), QString::number(idVisivel))
                .replace(QStringLiteral("{nome}"), nomeVisivel);
        QCOMPARE(mapa, mapaEsperado);

        // Opened again: its list request follows whatever the button sent.
        c.janela->reject();
        QVERIFY(aberto(c));
        for (quint16 k : {c.exclusao, quint16(27)}) {
            QList<uint32_t> enviados;
            for (const testservice::Quadro& q : pedidosDe(k))
                enviados << q.bloco.lerU32(0);
            QVERIFY2(!enviados.contains(idOculto), qPrintable(QString::number(k)));
            QCOMPARE(enviados, k == codigo ? QList<uint32_t>{idVisivel} : QList<uint32_t>());
        }
        // Nor selected nor current once hidden.
        QVERIFY(ocultaSolta);
        c.janela->reject();
    }

    void exclusao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("pergunta");
        QTest::addColumn<QStringList>("restantes");
        QTest::addColumn<QStringList>("mapaEsperado");
        QTest::newRow("area") << "area" << "t"
                              << QString::fromUtf8("Tem certeza que deseja excluir estas 2 Áreas?\nCentro\nPatio")
                              << QStringList{"ana: Zona"} << QStringList();
        QTest::newRow("ponto") << "ponto" << "i"
                               << QStringLiteral("Tem certeza que deseja excluir estes 2 pontos?\nPatio\nbase")
                               << QStringList{"ana: Doca"} << QStringList{"removerPonto "};
        QTest::newRow("ymr") << "ymr" << "t"
                             << QString::fromUtf8("Tem certeza que deseja excluir estas 2 Áreas Ymr?\nCentro\nPatio")
                             << QStringList{"bia: Zona"} << QStringList{"removerAreaYmr "};
        QTest::newRow("rota") << "rota" << "Centro"
                              << QStringLiteral("Tem certeza que deseja excluir a rota \"Centro\"?")
                              << QStringList{"x: Anel Raio: 100 metros"} << QStringList();
    }

    // With a filter standing, "select all" selects the rows shown and Excluir, after a
    // question that names them, sends one delete per row shown (the route register: its one
    // row picked); the next list keeps the hidden rows.
    void exclusao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, filtro);
        QFETCH(QString, pergunta);
        QFETCH(QStringList, restantes);
        QFETCH(QStringList, mapaEsperado);
        const Caso c = caso(nome);
        QVERIFY(aberto(c));
        const int antes = lista(c.janela)->count();
        c.janela->findChild<QLineEdit*>(QStringLiteral("edtFiltro"))->setText(filtro);
        QList<uint32_t> visiveis;
        for (int i = 0; i < antes; ++i)
            if (!lista(c.janela)->item(i)->isHidden())
                visiveis << lista(c.janela)->item(i)->data(Qt::UserRole).toUInt();
        QVERIFY(!visiveis.isEmpty() && visiveis.size() < antes);
        if (c.selecionarTodos) {
            clicar(c.janela, c.selecionarTodos);
            QCOMPARE(lista(c.janela)->selectedItems().size(), visiveis.size());
        } else {
            for (int i = 0; i < antes; ++i)
                if (!lista(c.janela)->item(i)->isHidden()) {
                    lista(c.janela)->setCurrentRow(i);
                    break;
                }
        }
        QList<uint32_t> selecao;   // in the order the list reports it
        for (const QListWidgetItem* i : lista(c.janela)->selectedItems())
            selecao << i->data(Qt::UserRole).toUInt();
        const QList<uint32_t> excluidos = c.selecionarTodos ? visiveis : visiveis.mid(0, 1);
        QCOMPARE(selecao.size(), excluidos.size());
        s->limparQuadros();
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        clicar(c.janela, "btnExcluir");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, c.janela->windowTitle());
        QCOMPARE(caixas.ultima().texto, pergunta);
        // The rows go as the service accepts each delete.
        QTRY_COMPARE_WITH_TIMEOUT(lista(c.janela)->count(), antes - excluidos.size(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(pedidosDe(c.exclusao).size(), excluidos.size(), 10000);
        QList<uint32_t> enviados;
        for (const testservice::Quadro& q : pedidosDe(c.exclusao))
            enviados << q.bloco.lerU32(0);
        QCOMPARE(enviados, selecao);
        // The removal from the map is recorded at once; the drawings go with the acceptance.
        QCOMPARE(mapa, mapaEsperado);
        c.janela->reject();
        QVERIFY(aberto(c));
        QCOMPARE(textos(c.janela), restantes);
        c.janela->reject();
    }

};

QTEST_MAIN(tst_cadastrosmapa)
#include "tst_cadastrosmapa.moc"
