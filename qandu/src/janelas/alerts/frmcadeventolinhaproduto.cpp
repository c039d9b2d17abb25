#include "alerts/frmcadeventolinhaproduto.h"

#include "state/cliconf.h"

namespace {

QList<QStringList> admitidos(const QList<QStringList>& linhas, const QList<int>& codigos)
{
    if (codigos.isEmpty())
        return linhas;
    QList<QStringList> r;
    for (const QStringList& l : linhas)
        if (!l.isEmpty() && codigos.contains(l.at(0).toInt()))
            r.append(l);
    return r;
}

} // namespace

frmCadEventoLinhaProduto::frmCadEventoLinhaProduto(QWidget* parent, cliConf* conf, const perfilLinhaProduto& p)
    : frmCadEventoAbstract(parent, conf, p.familia, p.classe), perfil(p)
{
    setWindowTitle(traduzir(perfil.titulo));
    limpar();
}

frmCadEventoLinhaProduto::~frmCadEventoLinhaProduto() = default;

void frmCadEventoLinhaProduto::pedirAbertura()
{
    pedirListasExtras();
    pedirRegras();
}

bool frmCadEventoLinhaProduto::podeAdicionarEvento()
{
    return podeAdicionarPorTamanho();
}

bool frmCadEventoLinhaProduto::podeSalvar()
{
    return podeSalvarPorTamanho();
}

QString frmCadEventoLinhaProduto::montarAcaoEvento() const
{
    return montarAcoesSemVerificar();
}

bool frmCadEventoLinhaProduto::montarAcoes(QString* acao)
{
    *acao = montarAcaoEvento();
    return true;
}

QList<QStringList> frmCadEventoLinhaProduto::tiposCondicao()
{
    QList<QStringList> tipos = catalogo(perfil.letrasCondicao, perfil.mascara);
    if (perfil.comPontosEAreas) {
        const bool pontos = perfil.pontosPelaLista ? conf->getPontosReferenciaEmb().size() > 1
                                                   : conf->existePontosReferenciaEmb();
        if (pontos)
            tipos += catalogo("p", perfil.mascara);
        if (conf->getAreas().size() > 1)
            tipos += catalogo("r", perfil.mascara);
    }
    return admitidos(tipos, perfil.condicoesAdmitidas);
}

QList<QStringList> frmCadEventoLinhaProduto::tiposAcao()
{
    return admitidos(catalogo(perfil.letrasAcao, perfil.mascara), perfil.acoesAdmitidas);
}

QList<QStringList> frmCadEventoLinhaProduto::entradasIniciaisAcao() const
{
    QList<QStringList> r{{QStringLiteral("-1"), traduzir("Nenhuma"), QString::number('O')}};
    if (perfil.todosOsSensores) {
        // Both entries stay in Portuguese on these lines.
        r[0][1] = QStringLiteral("Nenhuma");
        r.append({QStringLiteral("0"), QStringLiteral("Todos os Sensores"), QString::number('E')});
    }
    return r;
}
