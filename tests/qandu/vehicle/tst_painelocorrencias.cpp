// The occurrences panel: rows, groups and totals, video cells, buttons, double clicks,
// both conclude-alls, the views of macros and free texts and the reference-point dialog.
#include <QtTest>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>

#include "core/dadosatuador.h"
#include "modalboxes.h"
#include "painel_apoio.h"

using F = painelFixture;

class tst_painelocorrencias : public QObject
{
    Q_OBJECT

private:
    F f;

private slots:
    void cleanup() { f.terminar(); }

    void painelNovo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("cabecalho");
        QTest::addColumn<QStringList>("botoes");
        QTest::newRow("texto livre") << 0 << "Mensagem Livre"
                                     << QStringList{"Mensagem Livre", "Horário", "Visualizado por", "Visualizado em"}
                                     << QStringList{"Concluir &todos", "&Abrir", "Criar ponto ref."};
        QTest::newRow("alerta") << 2 << "Alerta"
                                << QStringList{"Alerta", "Horário", "Vídeo", "Visualizado por", "Visualizado em"}
                                << QStringList{"Concluir &todos", "&Concluir"};
        QTest::newRow("macro") << 3 << "Macro"
                               << QStringList{"Macro", "Horário", "Visualizado por", "Visualizado em"}
                               << QStringList{"Concluir &todos", "&Abrir", "Criar ponto ref."};
    }
    void painelNovo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(QStringList, cabecalho);
        QFETCH(QStringList, botoes);
        f.iniciar(tipo);
        QTreeWidget* t = f.painel->arvore();
        QStringList h;
        for (int i = 0; i < t->columnCount(); ++i)
            h << t->headerItem()->text(i);
        QCOMPARE(h, cabecalho);
        QCOMPARE(t->topLevelItemCount(), 1);
        QCOMPARE(f.arvore(), QStringList{titulo + " | Total=0"});
        QVERIFY(f.painel->raiz()->isExpanded());
        QStringList b;
        for (QPushButton* p : f.painel->findChildren<QPushButton*>())
            b << p->text();
        QCOMPARE(b, botoes);
        QCOMPARE(f.painel->botaoConcluirTodos() != nullptr, tipo == 2);
        QCOMPARE(f.painel->botaoCriarPontoReferencia() != nullptr, tipo != 2);
    }

    // Occurrences: id, event id, rule, event text, date.
    void arvore_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("mesma regra, um grupo") << 2
            << QStringList{"1;7;RegraA;Ev1;2026-01-01 10:00:00", "2;7;RegraA;Ev2;2026-01-01 11:00:00"}
            << QStringList{"Alerta | Total=2", "  RegraA | Total=2", "    Ev2 | 2026-01-01 11:00:00",
                           "    Ev1 | 2026-01-01 10:00:00"};
        QTest::newRow("regras diferentes") << 2
            << QStringList{"1;7;RegraA;Ev1;2026-01-01 10:00:00", "2;7;RegraB;Ev2;2026-01-01 11:00:00"}
            << QStringList{"Alerta | Total=2", "  RegraA | Total=1", "    Ev1 | 2026-01-01 10:00:00",
                           "  RegraB | Total=1", "    Ev2 | 2026-01-01 11:00:00"};
        QTest::newRow("evento 4 num grupo so") << 2
            << QStringList{"1;4;RegraA;Ev1;2026-01-01 10:00:00", "2;4;RegraB;Ev2;2026-01-01 11:00:00"}
            << QStringList{"Alerta | Total=2", "  RegraA | Total=2", "    Ev2 | 2026-01-01 11:00:00",
                           "    Ev1 | 2026-01-01 10:00:00"};
        QTest::newRow("alarme") << 2 << QStringList{"1;6;RegraA;Panico;2026-01-01 10:00:00"}
            << QStringList{"Alerta | Total=1", "  RegraA | Total=1", "    Alarme: Panico | 2026-01-01 10:00:00"};
        QTest::newRow("mesmo registro duas vezes") << 2
            << QStringList{"1;7;RegraA;Ev1;2026-01-01 10:00:00", "1;7;RegraA;Ev1;2026-01-01 10:00:00"}
            << QStringList{"Alerta | Total=2", "  RegraA | Total=2", "    Ev1 | 2026-01-01 10:00:00",
                           "    Ev1 | 2026-01-01 10:00:00"};
        QTest::newRow("texto livre sob a raiz") << 0
            << QStringList{"1;2;Conf1;Livre1;2026-01-01 10:00:00", "2;2;Conf2;Livre2;2026-01-02 10:00:00"}
            << QStringList{"Mensagem Livre | Total=2", "  Livre2 | 2026-01-02 10:00:00",
                           "  Livre1 | 2026-01-01 10:00:00"};
        QTest::newRow("macros: grupos acima das linhas diretas") << 3
            << QStringList{"1;3;Macro3;x;2026-01-03 10:00:00", "2;1;Macro1;y;2026-01-01 10:00:00",
                           "3;8;Macro8;z;2026-01-02 10:00:00"}
            << QStringList{"Macro | Total=3", "  Macro1 | Total=1", "    y | 2026-01-01 10:00:00",
                           "  Macro3 | 2026-01-03 10:00:00", "  Macro8 | 2026-01-02 10:00:00"};
        QStringList nove;
        QStringList dez;
        for (int i = 0; i < 9; ++i)
            nove << QStringLiteral("%1;7;Nove;E;2026-01-01 10:00:0%2").arg(100 + i).arg(i);
        for (int i = 0; i < 10; ++i)
            dez << QStringLiteral("%1;7;Dez;E;2026-01-02 10:00:0%2").arg(200 + i).arg(i);
        QTest::newRow("macros: grupos criados depois das linhas diretas") << 3
            << QStringList{"1;3;Macro3;x;2026-01-01 10:00:00", "2;8;Macro8;z;2026-01-03 10:00:00",
                           "3;1;MacroA;a;2026-01-02 10:00:00", "4;1;MacroB;b;2026-01-02 11:00:00",
                           "5;5;Macro5;w;2026-01-02 12:00:00", "6;1;MacroB;c;2026-01-02 09:00:00"}
            << QStringList{"Macro | Total=6", "  MacroB | Total=2", "    b | 2026-01-02 11:00:00",
                           "    c | 2026-01-02 09:00:00", "  MacroA | Total=1", "    a | 2026-01-02 10:00:00",
                           "  Macro8 | 2026-01-03 10:00:00", "  Macro5 | 2026-01-02 12:00:00",
                           "  Macro3 | 2026-01-01 10:00:00"};
        QTest::newRow("grupos pela contagem como numero") << 2 << (nove + dez)
            << QStringList{"Alerta | Total=19", "  Dez | Total=10", "  Nove | Total=9"};
    }
    void arvore()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, entradas);
        QFETCH(QStringList, esperado);
        f.iniciar(tipo);
        for (const QString& e : entradas) {
            const QStringList c = e.split(';');
            f.inserir(F::ocorrencia(c[0].toULongLong(), c[1].toUInt(), c[2], c[3], c[4]));
        }
        QStringList obtido = f.arvore();
        if (esperado.size() == 3 && esperado[1].contains("Dez")) {
            // Only the group rows.
            QStringList grupos;
            for (const QString& l : obtido)
                if (!l.startsWith("    "))
                    grupos << l;
            obtido = grupos;
        }
        QCOMPARE(obtido, esperado);
        QTRY_COMPARE(f.painel->arvore()->columnWidth(0), 200);
        QCOMPARE(f.painel->getTotalOcorrencias(), entradas.size());
    }

    // Every column but the first sized to its contents after a burst of insertions,
    // the first at 200 pixels; a hidden panel sizes them when it is shown, before
    // anything is drawn.
    void colunas_data()
    {
        QTest::addColumn<bool>("visivel");
        QTest::newRow("painel visível") << true;
        QTest::newRow("painel oculto, depois mostrado") << false;
    }
    void colunas()
    {
        QFETCH(bool, visivel);
        f.iniciar(2);
        QTreeWidget* t = f.painel->arvore();
        if (visivel)
            f.painel->show();
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00"));
        f.inserir(dadosOcorrencia(2, 7, "RegraA", "Um evento de texto bem mais comprido", QString(),
                                  "2026-01-01 11:00:00 (horário de um fuso com nome longo)",
                                  "operador.com.um.login.bem.comprido", "2026-01-02 08:00:00 visto", 7, QString(),
                                  "55", 4));
        QTRY_COMPARE(t->columnWidth(0), 200);
        if (!visivel)
            f.painel->show();
        QVERIFY(t->columnWidth(1) > t->header()->sectionSizeHint(1));
        // Sizing them again changes nothing.
        for (int i = 1; i < t->columnCount(); ++i) {
            const int largura = t->columnWidth(i);
            t->resizeColumnToContents(i);
            QCOMPARE(t->columnWidth(i), largura);
        }
        QCOMPARE(t->columnWidth(0), 200);
    }

    void grupoGuardaCriadorEEvento()
    {
        f.iniciar(2);
        f.inserir(F::ocorrencia(11, 9, "RegraA", "Ev1", "2026-01-01 10:00:00"));
        f.inserir(F::ocorrencia(12, 9, "RegraA", "Ev2", "2026-01-01 11:00:00"));
        QTreeWidgetItem* grupo = f.painel->raiz()->child(0);
        QCOMPARE(grupo->data(0, Qt::UserRole).toULongLong(), 11ull);
        QCOMPARE(grupo->data(0, Qt::UserRole + 1).toUInt(), 9u);
    }

    void linhaDeAcao()
    {
        f.iniciar(2);
        // A sensor the catalogue knows: its state reads as an inhibition in this panel.
        f.conf->insAtuador(dadosAtuador(5, QStringLiteral("Engate"), 'E', 1));
        const QString acao = QStringLiteral("5 E 1");
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00", acao));
        const QString texto = f.linhaDe(1)->text(0);
        QCOMPARE(texto, QStringLiteral("Ev1\nAção:") + f.conf->montarDescricaoEvento(acao, false, true));
        QVERIFY(f.conf->montarDescricaoEvento(acao, false, true) != f.conf->montarDescricaoEvento(acao, false, false));
    }

    void celulaDeVideo_data()
    {
        QTest::addColumn<QString>("videoid");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<bool>("sublinhado");
        QTest::addColumn<QColor>("cor");
        QTest::newRow("4 ver") << "v9" << 4 << "videoevento://v9" << "Ver" << "Visualizar" << true << QColor(Qt::blue);
        QTest::newRow("2 carregando") << "v9" << 2 << "videoevento://v9" << "Carregando..." << "" << false
                                      << QColor(Qt::black);
        QTest::newRow("3 indisponivel") << "v9" << 3 << "videoevento://v9" << "" << "Vídeo indisponível." << false
                                        << QColor();
        QTest::newRow("1 vazio com link") << "v9" << 1 << "videoevento://v9" << "" << "" << false << QColor();
        QTest::newRow("id 0") << "0" << 4 << "" << "" << "" << false << QColor();
        QTest::newRow("id vazio") << "" << 4 << "" << "" << "" << false << QColor();
    }
    void celulaDeVideo()
    {
        QFETCH(QString, videoid);
        QFETCH(int, status);
        QFETCH(QString, link);
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        QFETCH(bool, sublinhado);
        QFETCH(QColor, cor);
        f.iniciar(2);
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00", QString(), videoid, status));
        QTreeWidgetItem* l = f.linhaDe(1);
        QCOMPARE(l->data(2, Qt::UserRole).toString(), link);
        QCOMPARE(l->text(2), texto);
        QCOMPARE(l->toolTip(2), dica);
        QCOMPARE(l->font(2).underline(), sublinhado);
        if (cor.isValid())
            QCOMPARE(l->foreground(2).color(), cor);
        else
            QCOMPARE(l->foreground(2).style(), Qt::NoBrush);
    }

    void botaoConcluir_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QStringList>("sinais");
        QTest::newRow("ocorrencia") << "2" << QStringList{"concluirOcorrencia(2)"};
        QTest::newRow("grupo: quem o criou") << "grupo" << QStringList{"concluirOcorrencia(1)"};
        QTest::newRow("raiz") << "raiz" << QStringList{};
        QTest::newRow("nenhuma") << "" << QStringList{};
    }
    void botaoConcluir()
    {
        QFETCH(QString, linha);
        QFETCH(QStringList, sinais);
        f.iniciar(2);
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00"));
        f.inserir(F::ocorrencia(2, 7, "RegraA", "Ev2", "2026-01-01 11:00:00"));
        QTreeWidget* t = f.painel->arvore();
        t->setCurrentItem(nullptr);
        if (linha == "raiz")
            t->setCurrentItem(f.painel->raiz());
        else if (linha == "grupo")
            t->setCurrentItem(f.painel->raiz()->child(0));
        else if (!linha.isEmpty())
            t->setCurrentItem(f.linhaDe(linha.toULongLong()));
        ModalBoxes caixas;
        f.painel->botaoConcluir()->click();
        QCOMPARE(f.nomesSinais(), sinais);
        QCOMPARE(caixas.quantidade(), 0);
    }

    void duploCliqueConfirma_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("sinais");
        QTest::newRow("confirma") << "&Confirma" << QStringList{"atualizarOcorrenciaStatus(1,73)"};
        QTest::newRow("fechar") << "&Fechar" << QStringList{};
    }
    void duploCliqueConfirma()
    {
        QFETCH(QString, resposta);
        QFETCH(QStringList, sinais);
        f.iniciar(2);
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00"));
        ModalBoxes caixas;
        caixas.responder(resposta);
        emit f.painel->arvore()->itemDoubleClicked(f.linhaDe(1), 1);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Alertas"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Confirma Visualização"));
        const QStringList botoes = caixas.ultima().botoes;
        QCOMPARE(QSet<QString>(botoes.begin(), botoes.end()), (QSet<QString>{"&Confirma", "&Fechar"}));
        QCOMPARE(f.nomesSinais(), sinais);
        // The root row asks nothing.
        emit f.painel->arvore()->itemDoubleClicked(f.painel->raiz(), 0);
        QCOMPARE(caixas.quantidade(), 1);
    }

    void concluirTodosAlertas_data()
    {
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("sinais");
        QTest::newRow("sim") << "&Sim"
                             << QStringList{"concluirOcorrencia(1)", "concluirTodasOcorrencias(4)", "concluirOcorrencia(9)",
                                            "requestMorePending(0)"};
        QTest::newRow("nao") << "&Não" << QStringList{};
    }
    void concluirTodosAlertas()
    {
        QFETCH(QString, resposta);
        QFETCH(QStringList, sinais);
        f.iniciar(2);
        ModalBoxes caixas;
        f.painel->botaoConcluirTodos()->click();
        QCOMPARE(caixas.quantidade(), 0);  // an empty panel asks nothing
        for (int i = 1; i <= 3; ++i)
            f.inserir(F::ocorrencia(i, 7, "RegraA", "E", QStringLiteral("2026-01-01 10:00:0%1").arg(i)));
        f.inserir(F::ocorrencia(4, 4, "RegraQ", "E", "2026-01-01 09:00:00"));
        f.inserir(F::ocorrencia(5, 4, "RegraR", "E", "2026-01-01 09:30:00"));
        f.inserir(F::ocorrencia(9, 11, "RegraB", "E", "2026-01-01 08:00:00"));
        caixas.responder(resposta);
        f.painel->botaoConcluirTodos()->click();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Concluir todas as ocorrências"));
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Concluir todos poderá concluir alertas que não estejam sendo exibidos. Deseja continuar?"));
        QCOMPARE(f.nomesSinais(), sinais);
    }

    void concluirTodosAutenticado_data()
    {
        QTest::addColumn<QString>("nomeAdministrador");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("emite");
        QTest::newRow("adm") << "" << "adm" << true;
        QTest::newRow("ADM em maiusculas") << "" << "ADM" << true;
        QTest::newRow("outro login") << "" << "operador" << false;
        QTest::newRow("nome configurado") << "Supervisor" << "supervisor" << true;
        QTest::newRow("adm com outro nome configurado") << "Supervisor" << "adm" << false;
    }
    void concluirTodosAutenticado()
    {
        QFETCH(QString, nomeAdministrador);
        QFETCH(QString, login);
        QFETCH(bool, emite);
        f.iniciar(3, login);
        if (!nomeAdministrador.isEmpty())
            f.conf->setNomeLoginAdministrador(nomeAdministrador);
        f.inserir(F::ocorrencia(1, 1, "Macro1", "a", "2026-01-01 10:00:00"));
        f.inserir(F::ocorrencia(2, 1, "Macro1", "b", "2026-01-01 11:00:00"));
        f.inserir(F::ocorrencia(3, 3, "Macro3", "c", "2026-01-01 12:00:00"));
        f.painel->show();
        QCOMPARE(f.painel->botaoConcluirTodosAutenticado()->isVisible(), emite);
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Sim"));
        QMetaObject::invokeMethod(f.painel.get(), "concluirTodasOcorrenciasAutenticado");
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().texto, QStringLiteral("Tem certeza que deseja concluir todas as ocorrências?"));
        const QStringList esperado = emite
            ? QStringList{"atualizarOcorrenciaStatus(1,79)", "atualizarOcorrenciaStatus(3,79)", "requestMorePending(0)"}
            : QStringList{};
        QCOMPARE(f.nomesSinais(), esperado);
        // Shown again after the login changed, the button follows it.
        f.painel->hide();
        f.conf->setLogin(emite ? QStringLiteral("outro") : f.conf->getNomeLoginAdministrador());
        f.painel->show();
        QCOMPARE(f.painel->botaoConcluirTodosAutenticado()->isVisible(), !emite);
    }

    void limpar()
    {
        f.iniciar(2);
        f.inserir(F::ocorrencia(1, 7, "RegraA", "Ev1", "2026-01-01 10:00:00"));
        f.painel->limpar();
        QCOMPARE(f.arvore(), QStringList{"Alerta | Total=0"});
        QCOMPARE(f.painel->getTotalOcorrencias(), 0);
        QVERIFY(f.painel->botaoConcluir());
        f.inserir(F::ocorrencia(2, 7, "RegraA", "Ev2", "2026-01-01 10:00:00"));
        QCOMPARE(f.arvore().first(), QStringLiteral("Alerta | Total=1"));
    }

    // Macro view: 73 once when not yet viewed, 79 on "&Concluir".
    void verMacro_data()
    {
        QTest::addColumn<QString>("visualizado");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<QStringList>("sinais");
        QTest::newRow("novo, concluir") << "" << "&Concluir"
                                        << QStringList{"atualizarOcorrenciaStatus(5,73)", "atualizarOcorrenciaStatus(5,79)"};
        QTest::newRow("novo, fechar") << "" << "&Fechar" << QStringList{"atualizarOcorrenciaStatus(5,73)"};
        QTest::newRow("visto, concluir") << "2026-01-01 10:05:00" << "&Concluir"
                                         << QStringList{"atualizarOcorrenciaStatus(5,79)"};
        QTest::newRow("sem resposta: o padrao conclui") << "2026-01-01 10:05:00" << ""
                                                        << QStringList{"atualizarOcorrenciaStatus(5,79)"};
    }
    void verMacro()
    {
        QFETCH(QString, visualizado);
        QFETCH(QString, resposta);
        QFETCH(QStringList, sinais);
        f.iniciar(3);
        dadosOcorrencia o = F::ocorrencia(5, 1, "MacroConf", "x", "2026-01-01 10:00:00");
        o.ocodt_visualizado = visualizado;
        f.conf->insOcorrencia(o);
        f.painel->inserirOcorrencia(o);
        ModalBoxes caixas;
        if (!resposta.isEmpty())
            caixas.responder(resposta);
        f.painel->arvore()->setCurrentItem(f.linhaDe(5));
        f.painel->botaoConcluir()->click();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("MacroConf"));
        QCOMPARE(caixas.ultima().texto, QStringLiteral("MacroConf"));  // no macro text: the rule
        QCOMPARE(f.nomesSinais(), sinais);
    }

    void verMensagemLivre_data()
    {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<QString>("texto");
        QTest::newRow("quebras") << "Texto:livre:Linha1<br>Linha2<BR>x" << "Linha1\nLinha2<BR>x";
        QTest::newRow("curta") << "Curta" << "Curta";
        QTest::newRow("doze") << "123456789012" << "";
    }
    void verMensagemLivre()
    {
        QFETCH(QString, conf);
        QFETCH(QString, texto);
        f.iniciar(0);
        f.inserir(F::ocorrencia(6, 2, conf, "x", "2026-01-01 10:00:00"));
        ModalBoxes caixas;
        caixas.responder(QStringLiteral("&Concluir"));
        emit f.painel->arvore()->itemDoubleClicked(f.linhaDe(6), 0);
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Texto Livre"));
        QCOMPARE(caixas.ultima().texto, texto);
        QCOMPARE(f.nomesSinais(), (QStringList{"atualizarOcorrenciaStatus(6,73)", "atualizarOcorrenciaStatus(6,79)"}));
    }

    void pontoReferencia()
    {
        f.iniciar(3);
        f.conf->permissaoVisualizacao = uint64_t(1) << 6;
        f.inserir(F::ocorrencia(8, 3, "Macro3", "x", "2026-01-01 10:00:00"));
        f.painel->arvore()->setCurrentItem(f.linhaDe(8));
        ModalBoxes caixas;
        auto preencher = [](const QString& nome) {
            return [nome](QDialog* d) {
                auto* edit = d->findChild<QLineEdit*>(QStringLiteral("nome"));
                QVERIFY(edit);
                int pos = 0;
                QString acentuado = QStringLiteral("é");
                QString barra = QStringLiteral("a/b");
                QString aceito = QStringLiteral("Posto (1)! a-b_c.d?*");
                QCOMPARE(edit->validator()->validate(acentuado, pos), QValidator::Invalid);
                QCOMPARE(edit->validator()->validate(barra, pos), QValidator::Invalid);
                QCOMPARE(edit->validator()->validate(aceito, pos), QValidator::Acceptable);
                QCOMPARE(d->findChild<QSpinBox*>(QStringLiteral("altura"))->value(), 60);
                QCOMPARE(d->findChild<QSpinBox*>(QStringLiteral("largura"))->minimum(), 60);
                edit->setText(nome);
                d->accept();
            };
        };
        caixas.aoAbrir(preencher(QStringLiteral("   ")));
        caixas.aoAbrir(preencher(QStringLiteral("  Posto   1 ")));
        f.painel->botaoCriarPontoReferencia()->click();
        QCOMPARE(caixas.quantidade(), 2);
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Cria ponto de referência"));
        QCOMPARE(f.pontos.size(), 1);
        QCOMPARE(f.pontos[0], (QVariantList{QVariant::fromValue<qulonglong>(8), QStringLiteral("Posto 1"), 60u, 60u}));
    }

    void pontoReferenciaRecusado_data()
    {
        QTest::addColumn<bool>("direito");
        QTest::addColumn<bool>("raiz");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem direito") << false << false << "Restrição" << "Permissão negada!";
        QTest::newRow("raiz") << true << true << "Alerta" << "Deve ser selecionada uma ocorrência!";
    }
    void pontoReferenciaRecusado()
    {
        QFETCH(bool, direito);
        QFETCH(bool, raiz);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        f.iniciar(0);
        f.conf->permissaoVisualizacao = direito ? (uint64_t(1) << 6) : ~(uint64_t(1) << 6);
        f.inserir(F::ocorrencia(8, 2, "Conf", "x", "2026-01-01 10:00:00"));
        f.painel->arvore()->setCurrentItem(raiz ? f.painel->raiz() : f.linhaDe(8));
        ModalBoxes caixas;
        f.painel->botaoCriarPontoReferencia()->click();
        QCOMPARE(caixas.quantidade(), 1);
        QCOMPARE(caixas.ultima().titulo, titulo);
        QCOMPARE(caixas.ultima().texto, texto);
        QVERIFY(f.pontos.isEmpty());
    }
};

QTEST_MAIN(tst_painelocorrencias)
#include "tst_painelocorrencias.moc"
