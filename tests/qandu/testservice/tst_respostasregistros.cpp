// Register answers of the test service as the service gives them, read by the client's own
// decoders: a vehicle group's vehicles outside it (389) and in it (391) split the fleet,
// and every Wrp8 layout's keys (354) sit where the register reads them (keys 1 to 5,
// macros 1 to 4).
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "../e2e/estacao.h"
#include "cadastrosadmin.h"
#include "teclados.h"
#include "tempsettings.h"

static TempSettings configuracoes;

namespace {
const QString LOGIN = QStringLiteral("op");
const QString SENHA = QStringLiteral("pw");

QSet<quint32> idsDasLinhas(const QList<QStringList>& linhas)
{
    QSet<quint32> ids;
    for (const QStringList& l : linhas)
        ids.insert(l.value(0).toUInt());
    return ids;
}
} // namespace

class tst_respostasregistros : public QObject
{
    Q_OBJECT

    std::unique_ptr<testservice::ServicoTeste> servico;
    std::unique_ptr<Estacao> estacao;

    // The rows of the answer to a 389 or 391 for the group.
    QList<QStringList> veiculosDoGrupo(int codigo, quint32 grupo)
    {
        Estacao& e = *estacao;
        QObject dono;
        QSignalSpy respostas(&e.cmd, codigo == 389 ? &comandos::carregarVeiculosGruposVeiculosOk
                                                   : &comandos::carregarVeiculosGruposVeiculosSelecionadosOk);
        if (codigo == 389)
            e.principal.carregarVeiculosGruposVeiculos(&dono, grupo);
        else
            e.principal.carregarVeiculosGruposVeiculosSelecionados(&dono, grupo);
        if (!respostas.wait(10000))
            return {{QStringLiteral("sem resposta")}};
        return respostas.first().at(1).value<QList<QStringList>>();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<uint16_t>("uint16_t");
        qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
        servico.reset(new testservice::ServicoTeste);
        servico->setLogin(LOGIN);
        servico->setSenha(SENHA);
        servico->setVeiculos(8);
        servico->setSemente(3);
        QVERIFY(servico->iniciar());
        estacao.reset(new Estacao(servico->porta()));
        QVERIFY(estacao->logar(LOGIN, SENHA));
        QVERIFY(estacao->esperarFim(60000));
        QVERIFY(!estacao->erro);
    }

    void cleanupTestCase()
    {
        estacao.reset();
        servico.reset();
    }

    void veiculosForaEDentroDoGrupo()
    {
        QSet<quint32> frota;
        for (const testservice::VeiculoFrota& v : servico->frota().veiculos)
            frota.insert(v.veioid);
        const QVector<testservice::GrupoVeiculosCadastro> grupos = servico->cadastrosAdmin().gruposVeiculos;
        QVERIFY(!grupos.isEmpty());
        bool algumComVeiculos = false;
        for (const testservice::GrupoVeiculosCadastro& g : grupos) {
            QSet<quint32> noGrupo;
            for (quint32 v : g.veiculos)
                noGrupo.insert(v);
            algumComVeiculos |= !noGrupo.isEmpty();
            const QList<QStringList> fora = veiculosDoGrupo(389, g.id);
            const QList<QStringList> dentro = veiculosDoGrupo(391, g.id);
            QCOMPARE(idsDasLinhas(dentro), noGrupo);
            QCOMPARE(idsDasLinhas(fora), frota - noGrupo);
            QCOMPARE(fora.size() + dentro.size(), frota.size());
            QCOMPARE(fora.value(0).size(), 3);
        }
        QVERIFY(algumComVeiculos);
    }

    void teclasWrp8()
    {
        Estacao& e = *estacao;
        const QVector<testservice::LayoutWrp8> layouts = servico->teclados().wrp8;
        QVERIFY(!layouts.isEmpty());
        for (const testservice::LayoutWrp8& l : layouts) {
            QObject dono;
            QSignalSpy respostas(&e.cmd, QOverload<uint16_t, QStringList, QStringList, QStringList>::of(
                                             &comandos::getDetalhesLayoutWrp8Ok));
            e.principal.getDetalhesLayoutWrp8(&dono, l.oid, QString());
            QVERIFY(respostas.wait(10000));
            const QStringList teclas = respostas.first().at(1).toStringList();
            const QStringList macros = respostas.first().at(2).toStringList();
            QCOMPARE(teclas.size(), l.teclas.size());
            QVERIFY(!teclas.isEmpty());
            QSet<QPair<int, int>> lugares;
            for (int i = 0; i < teclas.size(); ++i) {
                const int k = teclas.at(i).toInt();
                const int m = macros.value(i).toInt();
                QVERIFY2(k >= 1 && k <= 5, qPrintable(teclas.at(i)));
                QVERIFY2(m >= 1 && m <= 4, qPrintable(macros.value(i)));
                lugares.insert({k, m});
            }
            // Each key and macro of the layout is a field of its own in the register.
            QCOMPARE(lugares.size(), teclas.size());
        }
    }
};

QTEST_MAIN(tst_respostasregistros)
#include "tst_respostasregistros.moc"
