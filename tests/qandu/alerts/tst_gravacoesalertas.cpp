// The alert registers against the test service while a write is unanswered: a rule's vehicles
// or the rule itself saved again before the first answer, and what a refused or lost save
// or delete leaves in the window and in the cache.
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "../e2e/estacao.h"
#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventohorvalinta.h"
#include "alerts/frmcadeventomelqurdalight.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovorlakcaminhoneiro.h"
#include "alerts/frmcadeventovuzer.h"
#include "cadastros.h"
#include "core/regiaoidioma.h"
#include "frota.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/esperagravacao.h"
#include "widgets/sframeeventoitemabstract.h"

static TempSettings configuracoes;

using testservice::Cadastros;
using testservice::Resposta;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

// A family's vehicles as the client tells them apart, and its request codes.
struct PerfilFamilia
{
    uint8_t numero;
    quint8 modelo;
    quint8 classe;
    quint16 atualizar;
    quint16 excluir;
    quint16 associar;
    quint16 associacoes;   // the links list
};
const PerfilFamilia PERFIS[] = {
    {1, 0, 5, 19, 18, 20, 22},         {2, 15, 41, 149, 148, 150, 152}, {4, 3, 41, 277, 18, 278, 280},
    {7, 19, 103, 283, 18, 284, 286},   {8, 19, 106, 326, 18, 327, 329}, {9, 15, 107, 332, 18, 333, 335},
    {10, 10, 5, 341, 18, 342, 344},
};
constexpr int VEICULOS_POR_FAMILIA = 3;

const PerfilFamilia& perfil(int familia)
{
    return *std::find_if(std::begin(PERFIS), std::end(PERFIS),
                         [familia](const PerfilFamilia& p) { return p.numero == familia; });
}

// The rule texts given to each family's first rule: two conditions and two actions, so that
// one of each can be taken out. The generic one is the panic button with siren and engine block.
QPair<QString, QString> textosDaRegra(uint8_t familia, const Cadastros::Regra& r)
{
    if (familia == 1 || familia == 4)
        return {QStringLiteral("1 E 1 2 E 1"), QStringLiteral("21 S 1 20 S 1")};
    return {r.evento, r.acao + QLatin1Char(' ') + r.acao};
}

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::vector<std::unique_ptr<frmCadEventoAbstract>> janelas;
    QMap<uint8_t, frmCadEventoAbstract*> registros;
    QMap<uint8_t, int> respostas;              // links answers of each register's own requests
    QMap<uint8_t, QList<quint32>> veiculos;    // per family, in fleet order
    QMap<uint8_t, QList<quint32>> regras;      // per family, by id

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // Vehicles moved under a rule without the minimum-configuration check.
        servico.setPermissoes(~quint64(0), ~quint64(0), 3);
        testservice::ParametrosFrota p;
        p.veiculos = VEICULOS_POR_FAMILIA * int(std::size(PERFIS));
        p.semente = 11;
        testservice::Frota f = testservice::Frota::gerar(p);
        for (int i = 0; i < f.veiculos.size(); ++i) {
            const PerfilFamilia& pf = PERFIS[i / VEICULOS_POR_FAMILIA];
            f.veiculos[i].veiEquipModelo = pf.modelo;
            f.veiculos[i].veiEquipClasse = pf.classe;
            veiculos[pf.numero] << f.veiculos[i].veioid;
        }
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        // Each family's first rule watches the family's first vehicle; the others none.
        for (auto it = servico.cadastros().regras.begin(); it != servico.cadastros().regras.end(); ++it) {
            it->veiculos.clear();
            if (!veiculos.contains(it->familia))
                continue;
            if (regras.value(it->familia).isEmpty()) {
                it->veiculos = {veiculos.value(it->familia).first()};
                const QPair<QString, QString> t = textosDaRegra(it->familia, *it);
                it->evento = t.first;
                it->acao = t.second;
            }
            regras[it->familia] << it.key();
        }
        estacao.reset(new Estacao(servico.porta()));
        if (!estacao->logar(LOGIN, SENHA) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        ligar();
        servico.limparQuadros();
        return true;
    }

    template <typename J>
    J* criar(uint8_t familia)
    {
        auto* j = new J(nullptr, &estacao->conf);
        janelas.emplace_back(j);
        registros[familia] = j;
        return j;
    }

    // As the main window wires the registers' requests and the answers.
    void ligar()
    {
        tcpClient* t = &estacao->principal;
        comandos* c = &estacao->cmd;
        cliConf* conf = &estacao->conf;
        QObject::connect(c, &comandos::inserirEventoOk, conf, &cliConf::inserirEventoOk);
        QObject::connect(c, &comandos::atualizarEventoOk, conf, &cliConf::atualizarEventoOk);
        QObject::connect(c, &comandos::excluirEventoOk, conf, &cliConf::excluirEventoOk);
        QObject::connect(c, &comandos::associarEventoVeiculoOk, conf, &cliConf::associarEventoVeiculoOk);
        QObject::connect(c, &comandos::inserirEventoDlvOk, conf, &cliConf::inserirEventoDlvOk);
        QObject::connect(c, &comandos::atualizarEventoDlvOk, conf, &cliConf::atualizarEventoDlvOk);
        QObject::connect(c, &comandos::excluirEventoDlvOk, conf, &cliConf::excluirEventoDlvOk);
        QObject::connect(c, &comandos::associarEventoVeiculoDlvOk, conf, &cliConf::associarEventoVeiculoDlvOk);
        QObject::connect(c, &comandos::excluirEventoVuzerOk, conf, &cliConf::excluirEventoDlvOk);
        auto contar = [this](uint8_t familia) { return [this, familia] { ++respostas[familia]; }; };

        auto* g = criar<frmCadEvento>(1);
        QObject::connect(g, &frmCadEvento::inserirEvento, t, &tcpClient::inserirEvento);
        QObject::connect(g, &frmCadEvento::excluirEvento, t, &tcpClient::excluirEvento);
        QObject::connect(g, &frmCadEvento::atualizarEvento, t, &tcpClient::atualizarEvento);
        QObject::connect(g, &frmCadEvento::associarEventoVeiculos, t, &tcpClient::associarEventoVeiculos);
        QObject::connect(g, &frmCadEvento::getEventosEntidade, t, &tcpClient::getEventosEntidade);
        QObject::connect(g, &frmCadEvento::getAssociacaoEventoVeiculo, t, &tcpClient::getAssociacaoEventoVeiculo);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoOk, g, &frmCadEvento::getAssociacaoEventoVeiculoOk);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoOk, g, contar(1));

        auto* q = criar<frmCadEventoQb900>(2);
        QObject::connect(q, &frmCadEventoQb900::inserirEventoQb900, t, &tcpClient::inserirEventoQb900);
        QObject::connect(q, &frmCadEventoQb900::excluirEventoQb900, t, &tcpClient::excluirEventoQb900);
        QObject::connect(q, &frmCadEventoQb900::atualizarEventoQb900, t, &tcpClient::atualizarEventoQb900);
        QObject::connect(q, &frmCadEventoQb900::associarEventoVeiculosQb900, t,
                         &tcpClient::associarEventoVeiculosQb900);
        QObject::connect(q, &frmCadEventoQb900::getEventosEntidadeQb900, t, &tcpClient::getEventosEntidadeQb900);
        QObject::connect(q, &frmCadEventoQb900::getAssociacaoEventoVeiculoQb900, t,
                         &tcpClient::getAssociacaoEventoVeiculoQb900);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoQb900Ok, q,
                         &frmCadEventoQb900::getAssociacaoEventoVeiculoQb900Ok);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoQb900Ok, q, contar(2));

        auto* d = criar<frmCadEventoDlv>(4);
        QObject::connect(d, &frmCadEventoDlv::inserirEventoDlv, t, &tcpClient::inserirEventoDlv);
        QObject::connect(d, &frmCadEventoDlv::excluirEventoDlv, t, &tcpClient::excluirEvento);
        QObject::connect(d, &frmCadEventoDlv::atualizarEventoDlv, t, &tcpClient::atualizarEventoDlv);
        QObject::connect(d, &frmCadEventoDlv::associarEventoVeiculosDlv, t, &tcpClient::associarEventoVeiculosDlv);
        QObject::connect(d, &frmCadEventoDlv::getEventosEntidadeDlv, t, &tcpClient::getEventosEntidadeDlv);
        QObject::connect(d, &frmCadEventoDlv::getAssociacaoEventoVeiculoDlv, t,
                         &tcpClient::getAssociacaoEventoVeiculoDlv);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoDlvOk, d,
                         &frmCadEventoDlv::getAssociacaoEventoVeiculoDlvOk);
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculoDlvOk, d, contar(4));
        QObject::connect(c, &comandos::comandoRecusado, d, &frmCadEventoDlv::comandoRecusado);

#define LINHA_PRODUTO(Classe, Sufixo, familia)                                                                     \
    {                                                                                                              \
        auto* j = criar<Classe>(familia);                                                                          \
        QObject::connect(j, &Classe::inserirEvento##Sufixo, t, &tcpClient::inserirEvento##Sufixo);                 \
        QObject::connect(j, &Classe::excluirEvento##Sufixo, t, &tcpClient::excluirEvento);                         \
        QObject::connect(j, &Classe::atualizarEvento##Sufixo, t, &tcpClient::atualizarEvento##Sufixo);             \
        QObject::connect(j, &Classe::associarEventoVeiculos##Sufixo, t, &tcpClient::associarEventoVeiculos##Sufixo); \
        QObject::connect(j, &Classe::getEventosEntidade##Sufixo, t, &tcpClient::getEventosEntidade##Sufixo);       \
        QObject::connect(j, &Classe::getAssociacaoEventoVeiculo##Sufixo, t,                                        \
                         &tcpClient::getAssociacaoEventoVeiculo##Sufixo);                                          \
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculo##Sufixo##Ok, j,                                  \
                         &Classe::getAssociacaoEventoVeiculo##Sufixo##Ok);                                         \
        QObject::connect(c, &comandos::getAssociacaoEventoVeiculo##Sufixo##Ok, j, contar(familia));                \
        QObject::connect(c, &comandos::associarEventoVeiculo##Sufixo##Ok, conf,                                    \
                         &cliConf::associarEventoVeiculoDlvOk);                                                    \
    }
        LINHA_PRODUTO(frmCadEventoVuzer, Vuzer, 7)
        LINHA_PRODUTO(frmCadEventoHorvalinta, Horvalinta, 8)
        LINHA_PRODUTO(frmCadEventoMelqurdaLight, MelqurdaLight, 9)
        LINHA_PRODUTO(frmCadEventoVorlakCaminhoneiro, VorlakCaminhoneiro, 10)
#undef LINHA_PRODUTO
        QObject::connect(c, &comandos::atualizarEventoVuzerOk, conf, &cliConf::atualizarEventoDlvOk);
        QObject::connect(c, &comandos::atualizarEventoHorvalintaOk, conf, &cliConf::atualizarEventoHorvalintaOk);
        QObject::connect(c, &comandos::atualizarEventoMelqurdaLightOk, conf,
                         &cliConf::atualizarEventoMelqurdaLightOk);
        QObject::connect(c, &comandos::atualizarEventoVorlakCaminhoneiroOk, conf,
                         &cliConf::atualizarEventoVorlakCaminhoneiroOk);
    }

    bool esperar(const std::function<bool()>& condicao) { return estacao->esperar(condicao, 20000); }

    // The register opened, browsing on the rules of the service.
    bool abrir(uint8_t familia)
    {
        const int antes = respostas.value(familia);
        registros.value(familia)->show();
        return esperar([this, familia, antes] { return respostas.value(familia) > antes; });
    }

    Cadastros::Regra regraServico(quint32 id) { return servico.cadastros().regras.value(id); }
    cliConf& conf() { return estacao->conf; }

    static QList<quint32> idsDe(const QListWidget* l)
    {
        QList<quint32> ids;
        for (int i = 0; i < l->count(); ++i)
            ids << l->item(i)->data(Qt::UserRole).toUInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    static int linhaDe(const QListWidget* l, quint32 id)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toUInt() == id)
                return i;
        return -1;
    }

    // The rule picked in the list, as a click does.
    static bool escolher(frmCadEventoAbstract* j, quint32 regra)
    {
        const int linha = linhaDe(j->lstEventos, regra);
        if (linha < 0)
            return false;
        j->lstEventos->setCurrentRow(-1);
        j->lstEventos->setCurrentRow(linha);
        return true;
    }

    // A vehicle moved under the current rule with "&>>".
    static bool colocar(frmCadEventoAbstract* j, quint32 veiculo)
    {
        const int linha = linhaDe(j->lstVeiculosFora, veiculo);
        if (linha < 0)
            return false;
        j->lstVeiculosFora->clearSelection();
        j->lstVeiculosFora->item(linha)->setSelected(true);
        j->btnVeiFora2Dentro->click();
        return linhaDe(j->lstVeiculosDentro, veiculo) >= 0;
    }

    // "&Cancelar" on the open editor; the Ymr register asks every list again after it, and a
    // rule is opened only once they came.
    bool cancelar(uint8_t familia)
    {
        frmCadEventoAbstract* j = registros.value(familia);
        const int antes = respostas.value(familia);
        j->btnExcluir->click();
        return familia != 2 || esperar([this, familia, antes] { return respostas.value(familia) > antes; });
    }

    // The editor left as a cancel does, when it is still open.
    static void cancelarSeAberto(frmCadEventoAbstract* j)
    {
        if (j->btnExcluir->text() == QLatin1String("&Cancelar"))
            j->btnExcluir->click();
    }
};

} // namespace

class tst_gravacoesalertas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sdebug.iniciaDebug(0, QString());
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<uint32_t>("uint32_t");
        RegiaoIdioma::instance()->setIdioma(Idioma(1, QString(), QString()));
        RegiaoIdioma::instance()->setTimeZone(QStringLiteral("America/Sao_Paulo"));
    }

    void veiculosDuasVezes_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<bool>("recusar");
        for (int f : {1, 7, 8, 9, 10}) {
            QTest::addRow("familia %d, primeira aceita", f) << f << false;
            QTest::addRow("familia %d, primeira recusada", f) << f << true;
        }
    }

    // A vehicle moved under a rule and sent; before the answer the operator looks at another
    // rule and back, then moves a second one. The second set is built on the first once it
    // is accepted, or on what the service holds once it is refused.
    void veiculosDuasVezes()
    {
        QFETCH(int, familia);
        QFETCH(bool, recusar);
        const PerfilFamilia& pf = perfil(familia);
        Sessao s;
        QVERIFY(s.iniciar());
        frmCadEventoAbstract* j = s.registros.value(uint8_t(familia));
        QVERIFY(s.abrir(uint8_t(familia)));
        const quint32 regra = s.regras.value(uint8_t(familia)).at(0);
        const quint32 outra = s.regras.value(uint8_t(familia)).at(1);
        const QList<quint32> v = s.veiculos.value(uint8_t(familia));
        QVERIFY(Sessao::escolher(j, regra));
        QCOMPARE(Sessao::idsDe(j->lstVeiculosDentro), QList<quint32>{v.at(0)});

        QVERIFY(Sessao::colocar(j, v.at(1)));
        if (recusar)
            s.servico.enfileirarResposta(pf.associar, Resposta::nack(QStringLiteral("Veículo indisponível")));
        s.servico.reter(pf.associar);
        j->btnAtualizar->click();
        QVERIFY(s.servico.esperarQuadro('C', pf.associar, 10000, nullptr));
        if (!recusar) {
            // Another rule and back while the answer is held: the set sent is shown.
            QVERIFY(Sessao::escolher(j, outra));
            QVERIFY(Sessao::escolher(j, regra));
            QCOMPARE(Sessao::idsDe(j->lstVeiculosDentro), (QList<quint32>{v.at(0), v.at(1)}));
        }
        // A second set waits for the first's answer, and says so.
        QVERIFY(!j->btnAtualizar->isEnabled());
        QCOMPARE(j->btnAtualizar->toolTip(), esperaGravacao::texto());
        s.servico.limparQuadros();
        j->btnAtualizar->click();
        QCOMPARE(s.servico.quadros('C', pf.associar).size(), 0);

        QCOMPARE(s.servico.liberar(pf.associar), 1);
        QVERIFY(s.esperar([j] { return j->btnAtualizar->isEnabled(); }));
        // The rule's vehicles as the service holds them.
        const QList<quint32> primeira = recusar ? QList<quint32>{v.at(0)} : QList<quint32>{v.at(0), v.at(1)};
        QCOMPARE(Sessao::idsDe(j->lstVeiculosDentro), primeira);
        QCOMPARE(s.conf().getEventoVeiculosDentro(regra, uint8_t(familia)).size(), primeira.size());

        QVERIFY(Sessao::colocar(j, v.at(2)));
        j->btnAtualizar->click();
        QVERIFY(s.servico.esperarQuadro('C', pf.associar, 10000, nullptr));
        const QList<quint32> esperados = primeira + QList<quint32>{v.at(2)};
        QVERIFY(s.esperar([&] { return s.regraServico(regra).veiculos.size() == esperados.size(); }));
        QVector<quint32> guardados = s.regraServico(regra).veiculos;
        std::sort(guardados.begin(), guardados.end());
        QCOMPARE(QList<quint32>(guardados.begin(), guardados.end()), esperados);
    }

    void regraDuasVezes_data()
    {
        QTest::addColumn<int>("familia");
        for (int f : {1, 2, 4, 7, 8, 9, 10})
            QTest::addRow("familia %d", f) << f;
    }

    // The engine block taken out of a rule and saved; before the answer the rule is opened
    // again, a condition taken out and saved: the removal of the first save stays.
    void regraDuasVezes()
    {
        QFETCH(int, familia);
        const PerfilFamilia& pf = perfil(familia);
        Sessao s;
        QVERIFY(s.iniciar());
        frmCadEventoAbstract* j = s.registros.value(uint8_t(familia));
        QVERIFY(s.abrir(uint8_t(familia)));
        const quint32 regra = s.regras.value(uint8_t(familia)).at(0);
        const Cadastros::Regra antes = s.regraServico(regra);
        ModalBoxes caixas;

        QVERIFY(Sessao::escolher(j, regra));
        j->btnEditar->click();
        QCOMPARE(j->montarDescricaoEvento(), antes.evento);
        QCOMPARE(j->linhasAcao().size(), 2);
        j->removerItemAcao(j->linhasAcao().last());
        s.servico.reter(pf.atualizar);
        s.servico.reter(pf.associacoes);
        j->btnSalvar->click();
        QVERIFY(s.servico.esperarQuadro('C', pf.atualizar, 10000, nullptr));
        const QString acaoSalva = s.regraServico(regra).acao;
        QVERIFY(acaoSalva != antes.acao);

        // Opened again before the answer: the rule as it was sent.
        Sessao::cancelarSeAberto(j);
        QVERIFY(Sessao::escolher(j, regra));
        j->btnEditar->click();
        QCOMPARE(j->linhasAcao().size(), 1);
        QCOMPARE(j->linhasEvento().size(), 2);
        j->removerItemEvento(j->linhasEvento().last());
        const QString eventoSalvo = j->montarDescricaoEvento();
        // Salvar waits for the first save's answer.
        QVERIFY(!j->btnSalvar->isEnabled());
        QCOMPARE(j->btnSalvar->toolTip(), esperaGravacao::texto());
        QCOMPARE(s.servico.liberar(pf.atualizar), 1);
        QVERIFY(s.esperar([j] { return j->btnSalvar->isEnabled(); }));
        s.servico.limparQuadros();
        j->btnSalvar->click();
        QVERIFY(s.servico.esperarQuadro('C', pf.atualizar, 10000, nullptr));
        QCOMPARE(s.servico.quadros('C', pf.atualizar).size(), 1);
        s.servico.liberar(pf.associacoes);
        QVERIFY(s.esperar([&] { return s.regraServico(regra).evento == eventoSalvo; }));
        QCOMPARE(s.regraServico(regra).acao, acaoSalva);
        QVERIFY(s.esperar([&] {
            const dadosEvento e = s.conf().getEvento(regra);
            return e.eveevento == eventoSalvo && e.eveacao == acaoSalva;
        }));
    }

    void atualizacaoSemSucesso_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<bool>("perdida");
        for (int f : {1, 2, 4, 7, 8, 9, 10}) {
            QTest::addRow("familia %d, recusada", f) << f << false;
            QTest::addRow("familia %d, sem resposta", f) << f << true;
        }
    }

    // A refused or unanswered update: the edit stays to be saved again, the cache and the
    // list keep the rule as the service holds it, and opened anew it is the stored rule.
    void atualizacaoSemSucesso()
    {
        QFETCH(int, familia);
        QFETCH(bool, perdida);
        const PerfilFamilia& pf = perfil(familia);
        Sessao s;
        QVERIFY(s.iniciar());
        frmCadEventoAbstract* j = s.registros.value(uint8_t(familia));
        QVERIFY(s.abrir(uint8_t(familia)));
        const quint32 regra = s.regras.value(uint8_t(familia)).at(0);
        const Cadastros::Regra antes = s.regraServico(regra);
        const QString texto = s.conf().montarDescricaoEvento(antes.acao, true, false);
        ModalBoxes caixas;

        QVERIFY(Sessao::escolher(j, regra));
        j->btnEditar->click();
        j->removerItemAcao(j->linhasAcao().last());
        QSignalSpy recusas(&s.estacao->cmd, &comandos::comandoRecusado);
        QSignalSpy abandonos(&s.estacao->principal, &tcpClient::pedidoAbandonado);
        if (perdida) {
            s.estacao->principal.setPrazoQuadro(1500);
            s.servico.reter(pf.atualizar);
        } else {
            s.servico.enfileirarResposta(pf.atualizar, Resposta::nack(QStringLiteral("Regra inválida")));
        }
        j->btnSalvar->click();
        QVERIFY(s.servico.esperarQuadro('C', pf.atualizar, 10000, nullptr));
        QVERIFY(s.esperar([&] { return !(perdida ? abandonos : recusas).isEmpty(); }));

        // The edit is still open, Salvar available again.
        QVERIFY(j->btnSalvar->isEnabled());
        QCOMPARE(j->btnExcluir->text(), QStringLiteral("&Cancelar"));
        QCOMPARE(j->linhasAcao().size(), 1);
        QVERIFY(j->scrAcoes->isEnabled());
        // The cache and the list as the service held the rule.
        QCOMPARE(s.conf().getEvento(regra).eveacao, antes.acao);
        const int linha = Sessao::linhaDe(j->lstEventos, regra);
        QVERIFY(linha >= 0);
        QVERIFY2(j->lstEventos->item(linha)->text().endsWith(texto), qPrintable(j->lstEventos->item(linha)->text()));

        if (perdida) {
            // Saved again: the edit goes out.
            s.servico.liberar(pf.atualizar);
            s.estacao->principal.setPrazoQuadro(60000);
            s.servico.limparQuadros();
            j->btnSalvar->click();
            QVERIFY(s.servico.esperarQuadro('C', pf.atualizar, 10000, nullptr));
            const QString acaoEditada = s.regraServico(regra).acao;
            QVERIFY(acaoEditada != antes.acao);
            QVERIFY(s.esperar([&] { return s.conf().getEvento(regra).eveacao == acaoEditada; }));
        } else {
            // Opened anew, untouched and saved: the stored rule goes out, not the refused one.
            QVERIFY(s.cancelar(uint8_t(familia)));
            QVERIFY(Sessao::escolher(j, regra));
            j->btnEditar->click();
            QCOMPARE(j->linhasAcao().size(), 2);
            s.servico.limparQuadros();
            j->btnSalvar->click();
            QVERIFY(s.servico.esperarQuadro('C', pf.atualizar, 10000, nullptr));
            QVERIFY(s.esperar([j] { return j->btnExcluir->text() == QLatin1String("E&xcluir"); }));
            QCOMPARE(s.regraServico(regra).acao, antes.acao);
        }
    }

    void exclusao_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<bool>("recusar");
        for (int f : {1, 2, 4, 7, 8, 9, 10}) {
            QTest::addRow("familia %d, recusada", f) << f << true;
            QTest::addRow("familia %d, aceita com a regra aberta", f) << f << false;
        }
    }

    // A refused delete removes nothing. An accepted one, answered while the rule was opened
    // again, takes it out of the list and the cache and ends its edit.
    void exclusao()
    {
        QFETCH(int, familia);
        QFETCH(bool, recusar);
        const PerfilFamilia& pf = perfil(familia);
        Sessao s;
        QVERIFY(s.iniciar());
        frmCadEventoAbstract* j = s.registros.value(uint8_t(familia));
        QVERIFY(s.abrir(uint8_t(familia)));
        const quint32 regra = s.regras.value(uint8_t(familia)).at(1);
        ModalBoxes caixas;

        QVERIFY(Sessao::escolher(j, regra));
        QSignalSpy recusas(&s.estacao->cmd, &comandos::comandoRecusado);
        if (recusar) {
            s.servico.enfileirarResposta(pf.excluir, Resposta::nack(QStringLiteral("Regra em uso")));
            // No rule list asked again after it may put the rule back.
            s.servico.reter(pf.associacoes);
        } else {
            s.servico.reter(pf.excluir);
        }
        caixas.responder(QStringLiteral("&Sim"));
        j->btnExcluir->click();
        QVERIFY(s.servico.esperarQuadro('C', pf.excluir, 10000, nullptr));
        if (recusar) {
            QVERIFY(s.esperar([&recusas] { return !recusas.isEmpty(); }));
            QVERIFY(Sessao::linhaDe(j->lstEventos, regra) >= 0);
            QCOMPARE(s.conf().getEvento(regra).eveoid, regra);
            QVERIFY(s.servico.cadastros().regras.contains(regra));
            return;
        }
        // Opened before the answer; Salvar waits for it.
        QVERIFY(Sessao::escolher(j, regra));
        j->btnEditar->click();
        QCOMPARE(j->getEveoidEditado(), regra);
        QVERIFY(!j->btnSalvar->isEnabled());
        s.servico.liberar(pf.excluir);
        QVERIFY(s.esperar([&] { return Sessao::linhaDe(j->lstEventos, regra) < 0; }));
        QCOMPARE(j->getEveoidEditado(), 0u);
        QCOMPARE(j->btnExcluir->text(), QStringLiteral("E&xcluir"));
        QVERIFY(s.esperar([&] { return s.conf().getEvento(regra).eveoid == 0; }));
        QVERIFY(!s.servico.cadastros().regras.contains(regra));
    }
};

QTEST_MAIN(tst_gravacoesalertas)
#include "tst_gravacoesalertas.moc"
