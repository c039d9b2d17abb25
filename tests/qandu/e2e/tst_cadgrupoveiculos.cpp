// The vehicle-group window against the test service: opening and loading a group,
// creating with the name checks, deleting after the login check (the group remembered
// at "Excluir"), sending the linked vehicles, filters, refusals and the view-bit gate.
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "admin_ligacao.h"
#include "core/regiaoidioma.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "textoslista.h"

static TempSettings configuracoes;

using testservice::Quadro;
using testservice::TipoConexao;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::unique_ptr<frmCadGrupoVeiculos> janela;

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        servico.setVeiculos(6);
        servico.setSemente(3);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        janela.reset(new frmCadGrupoVeiculos(nullptr, &estacao->conf));
        ligarCadGrupoVeiculos(janela.get(), *estacao);
        servico.limparQuadros();
        return true;
    }

    template <typename T>
    T* w(const char* nome) const
    {
        return janela->findChild<T*>(QLatin1String(nome));
    }
    QListWidget* lista(const char* nome) const { return w<QListWidget>(nome); }
    QPushButton* botao(const char* nome) const { return w<QPushButton>(nome); }

    QList<Quadro> pedidos(int codigo) const
    {
        QList<Quadro> r;
        for (const Quadro& q : servico.quadros('C', codigo))
            if (q.tipoConexao == TipoConexao::Principal)
                r << q;
        return r;
    }
    QList<int> codigos() const
    {
        QList<int> r;
        for (const Quadro& q : servico.quadros('C'))
            r << q.codigo;
        return r;
    }
    // Opened and the first group's vehicles loaded.
    bool abrir()
    {
        janela->show();
        return estacao->esperar(
            [this] { return lista("tabListaGrupos")->count() > 0 && lista("tab_lista_veiculos_grupo")->isEnabled(); },
            10000);
    }
    bool carregado()
    {
        return estacao->esperar([this] { return lista("tab_lista_veiculos_grupo")->isEnabled(); }, 10000);
    }
};

// Types a name into the next input dialog and confirms it.
void digitarNome(ModalBoxes& m, const QString& nome)
{
    m.aoAbrir([nome](QDialog* d) {
        auto* entrada = qobject_cast<QInputDialog*>(d);
        QVERIFY(entrada);
        QCOMPARE(entrada->windowTitle(), QString("Cadastro de Grupo"));
        QCOMPARE(entrada->labelText(), QString("Digite o nome do grupo:"));
        entrada->setTextValue(nome);
        entrada->accept();
    });
}

} // namespace

class tst_cadgrupoveiculos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    void abrir()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QCOMPARE(s.codigos().mid(0, 3), QList<int>() << 388 << 389 << 391);
        const Quadro q = s.pedidos(388).first();
        QCOMPARE(q.bruto.toHex(' '), quadroHex("43 84 01 tt tt 01 00 08 00 01 00 00 00 00 00 00 00", q.ticket).toHex(' '));
        QCOMPARE(s.janela->windowTitle(), QString("Cadastro de Grupo de Veículos."));
        QCOMPARE(textos(s.lista("tabListaGrupos")), QStringList({"Caminhões", "Frota Leve"}));
        const int vinculados = s.servico.cadastrosAdmin().gruposVeiculos.first().veiculos.size();
        QCOMPARE(s.lista("tab_lista_veiculos_grupo")->count(), vinculados);
        // The vehicles available are those outside the group.
        const int disponiveis = s.servico.frota().veiculos.size() - vinculados;
        QCOMPARE(s.lista("tab_lista_veiculos")->count(), disponiveis);
        QCOMPARE(s.w<QGroupBox>("grpBoxFiltroVeicNaoDisp")->title(), QString("Veículos vinculado: %1").arg(vinculados));
        QCOMPARE(s.w<QGroupBox>("grpBoxFiltroVeicDisp")->title(), QString("Veículos disponíveis: %1").arg(disponiveis));
        QVERIFY(s.botao("btnAtualizar")->isEnabled());
    }

    // A new group goes out in upper case, then the list is asked for again.
    void criar()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        digitarNome(m, "frota sul");
        s.botao("btnAdicionarGrupo")->click();
        QTRY_COMPARE(s.codigos().mid(0, 2), QList<int>() << 387 << 388);
        const Quadro q = s.pedidos(387).first();
        QCOMPARE(q.bruto.toHex(' '),
                 quadroHex("43 83 01 tt tt 02 00 09 00 \"FROTA SUL\" 01 08 00 01 00 00 00 00 00 00 00", q.ticket)
                     .toHex(' '));
        const Quadro q388 = s.pedidos(388).first();
        QCOMPARE(q388.bruto.toHex(' '),
                 quadroHex("43 84 01 tt tt 01 00 08 00 01 00 00 00 00 00 00 00", q388.ticket).toHex(' '));
        QTRY_VERIFY(textos(s.lista("tabListaGrupos")).contains("FROTA SUL"));
    }

    void nomesRecusados_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::newRow("hifen") << "-" << "Favor digitar um nome sem caracteres especiais";
        QTest::newRow("ponto") << "." << "Favor digitar um nome sem caracteres especiais";
        QTest::newRow("barra") << "a/b" << "Favor digitar um nome sem caracteres especiais";
        QTest::newRow("vazio") << "" << "Favor digitar um nome para o grupo.";
        QTest::newRow("256") << QString(256, 'a') << "Esta acima do limite de 255 letras,tente novamente.";
        QTest::newRow("255 passa") << QString(255, 'a') << QString();
        QTest::newRow("colchetes passam") << "[a_1]" << QString();
    }
    void nomesRecusados()
    {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        s.servico.limparQuadros();
        ModalBoxes m;
        digitarNome(m, nome);
        s.botao("btnAdicionarGrupo")->click();
        if (texto.isEmpty()) {
            QTRY_COMPARE(s.pedidos(387).size(), 1);
            QCOMPARE(s.pedidos(387).first().bloco.lerTexto(0), nome.toUpper());
            return;
        }
        QCOMPARE(m.ultima().titulo, QString("Atenção!"));
        QCOMPARE(m.ultima().texto, texto);
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
    }

    // The login check's answer acts on the group of "Excluir", even when another group
    // is current when it arrives: 1 and 2 ask their two questions.
    void excluir_data()
    {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("pergunta");
        QTest::newRow("usado por login") << 0
                                         << "O grupo que deseja excluir está sendo utilizado por outro login, confirma a exclusão?";
        QTest::newRow("livre") << 1 << "Tem certeza que deseja excluir esse grupo?";
    }
    void excluir()
    {
        QFETCH(int, linha);
        QFETCH(QString, pergunta);
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QListWidget* grupos = s.lista("tabListaGrupos");
        grupos->setCurrentRow(linha);
        QVERIFY(s.carregado());
        const uint32_t alvo = listapares::idDe(grupos->currentItem());
        s.servico.reter(393);
        s.botao("btnExcluirGrupo")->click();
        QTRY_COMPARE(s.servico.retidas(393), 1);
        grupos->setCurrentRow(1 - linha);
        QVERIFY(s.carregado());
        s.servico.limparQuadros();
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        s.servico.liberar(393);
        QTRY_COMPARE(s.pedidos(392).size(), 1);
        QCOMPARE(m.ultima().texto, pergunta);
        QCOMPARE(m.ultima().botoes, QStringList({"&Sim", "&Não"}));
        QCOMPARE(s.pedidos(392).first().bloco.lerU32(0), alvo);
        QTRY_COMPARE(grupos->count(), 1);
        QVERIFY(listapares::idDe(grupos->item(0)) != alvo);
    }

    // "Não" deletes nothing.
    void excluirNao()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        ModalBoxes m;
        m.responder(QStringLiteral("&Não"));
        s.servico.limparQuadros();
        s.botao("btnExcluirGrupo")->click();
        QVERIFY(m.esperar(1));
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>() << 393);
    }

    // "Atualizar" sends every linked vehicle, also those a filter hides, in list order.
    void atualizar()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QListWidget* disp = s.lista("tab_lista_veiculos");
        QListWidget* vinc = s.lista("tab_lista_veiculos_grupo");
        const int antes = vinc->count();
        QVERIFY(antes > 0);
        disp->item(0)->setSelected(true);
        const uint32_t novo = listapares::idDe(disp->item(0));
        ModalBoxes m;
        m.responder(QStringLiteral("&Sim"));
        s.botao("btnAddVeiculoGrupo")->click();
        QCOMPARE(m.ultima().texto, QString("Tem certeza que deseja adicionar 1 veículos?"));
        QCOMPARE(vinc->count(), antes + 1);
        QCOMPARE(listapares::idDe(vinc->item(antes)), novo);
        // A filter as typed: lower case drops the upper-case plates from the linked list.
        s.w<QLineEdit>("veiculosGrupofiltro")->setText("zz-nada");
        s.botao("btnFiltrarVeiculosGrupo")->click();
        QCOMPARE(vinc->count(), 0);
        s.servico.limparQuadros();
        s.botao("btnAtualizar")->click();
        QTRY_COMPARE(s.pedidos(390).size(), 1);
        const Quadro q = s.pedidos(390).first();
        QCOMPARE(q.bloco.lerU32(0), 1u);
        const QVector<quint32> ids = s.servico.cadastrosAdmin().gruposVeiculos.first().veiculos;
        QCOMPARE(ids.size(), antes + 1);
        QCOMPARE(ids.last(), novo);
        QCOMPARE(s.w<QGroupBox>("grpBoxFiltroVeicNaoDisp")->title(), QString("Veículos vinculado: 0"));
        s.botao("btnLimparFiltroVeiculoGrupo")->click();
        QCOMPARE(vinc->count(), antes + 1);
    }

    // A refused load of the linked vehicles leaves the group's own controls unavailable, so
    // Atualizar cannot send an empty list over its vehicles; the group list stays usable:
    // another group loads, and the first picked again asks again and sends its real set.
    void recusaDaCarga()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QSignalSpy recusas(&s.estacao->cmd, &comandos::comandoRecusado);
        s.servico.enfileirarResposta(391, testservice::Resposta::nack(QStringLiteral("Falha")));
        s.janela->show();
        QTRY_COMPARE_WITH_TIMEOUT(recusas.count(), 1, 10000);
        QListWidget* grupos = s.lista("tabListaGrupos");
        QListWidget* vinc = s.lista("tab_lista_veiculos_grupo");
        QCOMPARE(grupos->currentRow(), 0);
        QVERIFY(grupos->isEnabled());
        QVERIFY(!s.botao("btnAtualizar")->isEnabled());
        QVERIFY(!s.botao("btnAddVeiculoGrupo")->isEnabled());
        QVERIFY(!vinc->isEnabled());
        QCOMPARE(vinc->count(), 0);
        s.servico.limparQuadros();
        s.botao("btnAtualizar")->click();

        grupos->setCurrentRow(1);
        QVERIFY(s.carregado());
        QCOMPARE(vinc->count(), s.servico.cadastrosAdmin().gruposVeiculos.at(1).veiculos.size());
        QVERIFY(s.botao("btnAtualizar")->isEnabled());

        grupos->setCurrentRow(0);
        QVERIFY(s.carregado());
        QCOMPARE(s.pedidos(391).size(), 2);
        QCOMPARE(s.pedidos(390).size(), 0);
        const QVector<quint32> reais = s.servico.cadastrosAdmin().gruposVeiculos.first().veiculos;
        QVERIFY(!reais.isEmpty());
        QCOMPARE(vinc->count(), reais.size());
        s.botao("btnAtualizar")->click();
        QTRY_COMPARE(s.pedidos(390).size(), 1);
        QCOMPARE(s.pedidos(390).first().bloco.lerU32(0), 1u);
        QCOMPARE(s.servico.cadastrosAdmin().gruposVeiculos.first().veiculos, reais);
    }

    // Enter in a filter field runs that filter through the default button.
    void enterFiltra()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        QVERIFY(s.abrir());
        QApplication::setActiveWindow(s.janela.get());
        QVERIFY(QTest::qWaitForWindowActive(s.janela.get()));
        QLineEdit* filtro = s.w<QLineEdit>("veiculosfiltro");
        filtro->setFocus();
        const QString placa = s.lista("tab_lista_veiculos")->item(0)->text().left(7);
        QTest::keyClicks(filtro, placa.toLower());
        QTest::keyClick(filtro, Qt::Key_Return);
        QTRY_COMPARE(s.lista("tab_lista_veiculos")->count(), 1);
    }

    // View bit 29 opens the window; without it nothing is asked. "Vincular" opens the
    // login register and closes this window.
    void portaoEVincular()
    {
        Sessao s;
        QVERIFY(s.iniciar());
        s.estacao->conf.permissaoVisualizacao = ~(quint64(1) << 29);
        ModalBoxes m;
        s.janela->show();
        QCOMPARE(m.ultima().titulo + '|' + m.ultima().texto, QString("Restrição|Permissão negada!"));
        QVERIFY(!s.janela->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(s.codigos(), QList<int>());
        s.estacao->conf.permissaoVisualizacao = quint64(1) << 29;
        QVERIFY(s.abrir());
        QSignalSpy vincular(s.janela.get(), &frmCadGrupoVeiculos::showCadLogin);
        s.botao("btnVincular")->click();
        QCOMPARE(vincular.size(), 1);
        QVERIFY(!s.janela->isVisible());
    }
};

QTEST_MAIN(tst_cadgrupoveiculos)
#include "tst_cadgrupoveiculos.moc"
