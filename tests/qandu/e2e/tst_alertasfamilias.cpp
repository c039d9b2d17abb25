// Alert registers of different families open over one cache against the test service: what
// one register reloads (opening, save, delete, association) leaves another register's rules
// and vehicles as the service holds them, and a rule list answer drops the family's rules
// deleted at the service meanwhile.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "alerts/frmcadevento.h"
#include "alerts/frmcadeventodlv.h"
#include "alerts/frmcadeventohorvalinta.h"
#include "alerts/frmcadeventomelqurdalight.h"
#include "alerts/frmcadeventoqb900.h"
#include "alerts/frmcadeventovorlakcaminhoneiro.h"
#include "alerts/frmcadeventovuzer.h"
#include "cadastros.h"
#include "core/regiaoidioma.h"
#include "estacao.h"
#include "frota.h"
#include "modalboxes.h"
#include "tempsettings.h"
#include "widgets/sframeeventoitemabstract.h"

static TempSettings configuracoes;

using testservice::Quadro;

namespace {

const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

enum class Recarga { Abertura, Salvar, Excluir, Associar };

// Equipment model and class of a vehicle of each family, as the client tells them apart.
struct PerfilFamilia
{
    uint8_t numero;
    quint8 modelo;
    quint8 classe;
    uint16_t atualizar;   // update request code
    uint16_t associar;    // association request code
};
const PerfilFamilia PERFIS[] = {
    {1, 0, 5, 19, 20},      {2, 15, 41, 149, 150},  {4, 3, 41, 277, 278},   {7, 19, 103, 283, 284},
    {8, 19, 106, 326, 327}, {9, 15, 107, 332, 333}, {10, 10, 5, 341, 342},
};
constexpr int VEICULOS_POR_FAMILIA = 3;

const PerfilFamilia& perfil(uint8_t familia)
{
    return *std::find_if(std::begin(PERFIS), std::end(PERFIS),
                         [familia](const PerfilFamilia& p) { return p.numero == familia; });
}

struct Registro
{
    frmCadEventoAbstract* janela = nullptr;
    int respostas = 0;   // links answers of its own requests
};

struct Sessao
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    std::vector<std::unique_ptr<frmCadEventoAbstract>> janelas;
    QMap<uint8_t, Registro> registros;
    QMap<uint8_t, QList<quint32>> veiculos;   // per family, in fleet order

    bool iniciar()
    {
        servico.setLogin(LOGIN);
        servico.setSenha(SENHA);
        // Vehicles moved under a rule without the minimum-configuration check.
        servico.setPermissoes(~quint64(0), ~quint64(0), 3);
        testservice::ParametrosFrota p;
        p.veiculos = VEICULOS_POR_FAMILIA * int(std::size(PERFIS));
        p.semente = 7;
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
        QSet<uint8_t> vistas;
        for (auto it = servico.cadastros().regras.begin(); it != servico.cadastros().regras.end(); ++it) {
            it->veiculos.clear();
            if (!vistas.contains(it->familia) && veiculos.contains(it->familia)) {
                vistas.insert(it->familia);
                it->veiculos = {veiculos.value(it->familia).first()};
            }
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
        registros[familia].janela = j;
        return j;
    }

    // As the main window wires the rule, links and write requests and the links answers.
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
        QObject::connect(c, &comandos::associarEventoVeiculoDlvOk, conf, &cliConf::associarEventoVeiculoDlvOk);
        auto contar = [this](uint8_t familia) { return [this, familia] { ++registros[familia].respostas; }; };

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
        QObject::connect(c, &comandos::atualizarEvento##Sufixo##Ok, conf, &cliConf::atualizarEventoDlvOk);        \
        QObject::connect(c, &comandos::associarEventoVeiculo##Sufixo##Ok, conf,                                    \
                         &cliConf::associarEventoVeiculoDlvOk);                                                    \
    }
        LINHA_PRODUTO(frmCadEventoVuzer, Vuzer, 7)
        LINHA_PRODUTO(frmCadEventoHorvalinta, Horvalinta, 8)
        LINHA_PRODUTO(frmCadEventoMelqurdaLight, MelqurdaLight, 9)
        LINHA_PRODUTO(frmCadEventoVorlakCaminhoneiro, VorlakCaminhoneiro, 10)
#undef LINHA_PRODUTO
    }

    bool esperar(const std::function<bool()>& condicao) { return estacao->esperar(condicao, 20000); }

    // Runs an action of the register and waits for the links answer it leads to.
    bool comResposta(uint8_t familia, const std::function<void()>& acao)
    {
        const int antes = registros[familia].respostas;
        acao();
        return esperar([this, familia, antes] { return registros[familia].respostas > antes; });
    }

    // The rules of a family at the service, by id.
    QList<quint32> regrasServico(uint8_t familia)
    {
        QList<quint32> r;
        for (auto it = servico.cadastros().regras.cbegin(); it != servico.cadastros().regras.cend(); ++it)
            if (it->familia == familia)
                r << it.key();
        return r;
    }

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

    // The rule picked in the list, as a click does (its vehicles read from the cache).
    static bool escolher(frmCadEventoAbstract* j, quint32 regra)
    {
        const int linha = linhaDe(j->lstEventos, regra);
        if (linha < 0)
            return false;
        j->lstEventos->setCurrentRow(-1);
        j->lstEventos->setCurrentRow(linha);
        return true;
    }
};

} // namespace

class tst_alertasfamilias : public QObject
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

    void outroRegistro_data()
    {
        QTest::addColumn<int>("familia");
        QTest::addColumn<int>("outra");
        QTest::addColumn<int>("recarga");
        const char* nomes[] = {"abertura", "salvar", "excluir", "associar"};
        for (const PerfilFamilia& p : PERFIS) {
            // The Ymr register is looked at from the generic one, every other from the Ymr one.
            const int outra = p.numero == 2 ? 1 : 2;
            QList<Recarga> recargas = {Recarga::Abertura, Recarga::Salvar};
            if (p.numero == 2)
                recargas << Recarga::Excluir;
            if (p.numero == 2 || p.numero == 4)
                recargas << Recarga::Associar;
            for (Recarga r : recargas)
                QTest::addRow("familia %d, %s", p.numero, nomes[int(r)]) << int(p.numero) << outra << int(r);
        }
    }

    // A reload of one register, then a rule of another shown: its vehicles are those the
    // service holds, and its association sends them with the one moved in. The reloaded
    // register no longer lists a rule deleted at the service by another workstation.
    void outroRegistro()
    {
        QFETCH(int, familia);
        QFETCH(int, outra);
        QFETCH(int, recarga);
        Sessao s;
        QVERIFY(s.iniciar());
        frmCadEventoAbstract* a = s.registros.value(familia).janela;
        frmCadEventoAbstract* b = s.registros.value(outra).janela;
        ModalBoxes caixas;

        const quint32 regraB = s.regrasServico(outra).first();
        const QList<quint32> veiculosB = s.veiculos.value(outra);
        QVERIFY(s.comResposta(outra, [b] { b->show(); }));
        if (recarga != int(Recarga::Abertura)) {
            QVERIFY(s.comResposta(familia, [a] { a->show(); }));
            // The other register shown again: the cache as the service holds it.
            QVERIFY(s.comResposta(outra, [b] { b->show(); }));
        }
        QVERIFY(Sessao::escolher(b, regraB));
        QCOMPARE(Sessao::idsDe(b->lstVeiculosDentro), QList<quint32>{veiculosB.at(0)});

        // Another workstation deletes the family's last rule.
        const QList<quint32> regrasA = s.regrasServico(familia);
        QVERIFY(regrasA.size() >= 2);
        const quint32 apagada = regrasA.last();
        s.servico.cadastros().regras.remove(apagada);

        switch (Recarga(recarga)) {
        case Recarga::Abertura:
            QVERIFY(s.comResposta(familia, [a] { a->show(); }));
            break;
        case Recarga::Salvar: {
            QVERIFY(Sessao::escolher(a, regrasA.first()));
            a->btnEditar->click();
            QVERIFY(s.comResposta(familia, [a] { a->btnSalvar->click(); }));
            QVERIFY(s.servico.esperarQuadro('C', perfil(familia).atualizar, 10000, nullptr));
            break;
        }
        case Recarga::Excluir: {
            const quint32 excluida = regrasA.at(regrasA.size() - 2);
            QVERIFY(Sessao::escolher(a, excluida));
            caixas.responder(QStringLiteral("&Sim"));
            QVERIFY(s.comResposta(familia, [a] { a->btnExcluir->click(); }));
            QVERIFY(!s.servico.cadastros().regras.contains(excluida));
            QCOMPARE(Sessao::linhaDe(a->lstEventos, excluida), -1);
            break;
        }
        case Recarga::Associar:
            QVERIFY(Sessao::escolher(a, regrasA.first()));
            caixas.aoAbrir([](QDialog*) {});
            QVERIFY(s.comResposta(familia, [a] { a->btnAtualizar->click(); }));
            QVERIFY(s.servico.esperarQuadro('C', perfil(familia).associar, 10000, nullptr));
            break;
        }
        // The reloaded register lists the rules the service holds, the deleted one not.
        QCOMPARE(Sessao::idsDe(a->lstEventos), s.regrasServico(familia));
        QCOMPARE(Sessao::linhaDe(a->lstEventos, apagada), -1);
        QVERIFY(s.estacao->conf.getEvento(apagada).eveoid == 0);

        // The other register's rule, picked again, shows what the service holds for it.
        QVERIFY(Sessao::escolher(b, regraB));
        QCOMPARE(Sessao::idsDe(b->lstVeiculosDentro), QList<quint32>{veiculosB.at(0)});
        const int fora = Sessao::linhaDe(b->lstVeiculosFora, veiculosB.at(1));
        QVERIFY(fora >= 0);
        b->lstVeiculosFora->item(fora)->setSelected(true);
        b->btnVeiFora2Dentro->click();
        caixas.aoAbrir([](QDialog*) {});
        s.servico.limparQuadros();
        b->btnAtualizar->click();
        Quadro q;
        QVERIFY(s.servico.esperarQuadro('C', perfil(outra).associar, 10000, &q));
        QVERIFY(s.esperar([&s, regraB] { return s.servico.cadastros().regras.value(regraB).veiculos.size() == 2; }));
        QVector<quint32> guardados = s.servico.cadastros().regras.value(regraB).veiculos;
        std::sort(guardados.begin(), guardados.end());
        QCOMPARE(guardados, (QVector<quint32>{veiculosB.at(0), veiculosB.at(1)}));
    }
};

QTEST_MAIN(tst_alertasfamilias)
#include "tst_alertasfamilias.moc"
