#include "state/cliconf.h"

#include "cache/dados.h"
#include "core/implantacao.h"
#include "core/sdebug.h"

#include <QSqlDatabase>

const QString cliConf::MARCA_VORLAK = QStringLiteral("V");
const QString cliConf::MARCA_BRAKENVALE = QStringLiteral("B");
const QString cliConf::MARCA_PARCEIRA = QStringLiteral("P");
const QString cliConf::SERVIDOR_PADRAO = implantacao::servidorServico();

cliConf::cliConf(QObject* parent)
    : QObject(parent), servidor(implantacao::servidorServico()), porta(implantacao::portaServico())
{
    gravacoesEmVoo = new gravacoesPendentes(this);
    SDEBUG(8, " %s\n", "> Criando objeto");
}

cliConf::~cliConf()
{
    finalizarBd();
}

uint16_t cliConf::novoComando(uint32_t comando, QVariant dadosComando, QObject* solicitante)
{
    if (listaComandos.size() >= 65535) {
        SDEBUG(8, " %s\n", "Zerando ticket");
        listaComandos.clear();
    }
    stComando c;
    c.comando = comando;
    c.ticket = static_cast<uint16_t>(listaComandos.size());
    c.dados = dadosComando;
    c.solicitante = solicitante;
    listaComandos.append(c);
    return c.ticket;
}

stComando cliConf::getComando(uint16_t ticket)
{
    SDEBUG(1, "%s\n", "cliConf::getComando()");
    if (ticket < listaComandos.size())
        return listaComandos.at(ticket);
    return stComando();
}

void cliConf::esquecerSenhaComando(uint16_t ticket, uint32_t comando)
{
    // Item 3 of the context of both requests is the password.
    const int ITEM_SENHA = 3;
    if ((comando != 59 && comando != 66) || ticket >= listaComandos.size())
        return;
    stComando& c = listaComandos[ticket];
    if (c.comando != comando || c.dados.userType() != QMetaType::QVariantList)
        return;
    QVariantList lista = c.dados.toList();
    if (lista.size() <= ITEM_SENHA)
        return;
    lista[ITEM_SENHA] = QString();
    c.dados = lista;
}

QString cliConf::iniciarBd()
{
    finalizarBd();
    bd = new dados(nullptr);
    bd->setConversorHorario([this](const QString& texto, const QString& formato) {
        return converterHorarioServidorLocal(texto, formato);
    });
    return bd->getErro();
}

void cliConf::finalizarBd()
{
    if (!bd)
        return;
    QString nome = bd->getNomeBanco();
    delete bd;
    bd = nullptr;
    SDEBUG(8, " %s%s\n", "removendo base", SDEBUG_TXT(nome));
    QSqlDatabase::removeDatabase(nome);
}

void cliConf::apagarTabela(const QString& tabela)
{
    if (bd)
        bd->apagarTabela(tabela);
    if (tabela == QLatin1String("cliente"))
        clientes.clear();
    else if (tabela == QLatin1String("veiculo"))
        veiculos.clear();
}

void cliConf::openSqliteTransaction()
{
    if (bd)
        bd->openSqliteTransaction();
}

// A commit that fails is rolled back by the cache; the operator is told at once.
void cliConf::commitSqliteTransaction()
{
    executarBd([](dados& d) { d.commitSqliteTransaction(); });
}

bool cliConf::abrirTransacaoEventos()
{
    return bd && bd->abrirTransacaoPropria();
}

// Code run inside the burst may have committed it already (a bulk load's own commit).
// A failed commit leaves its text for the next operation, as the writers' errors do.
void cliConf::fecharTransacaoEventos()
{
    if (bd && bd->transacaoAberta())
        bd->commitSqliteTransaction();
}

// Both forward as they are: the cache's error text is left for the next call that takes it.
void cliConf::apagaMotorista(uint32_t motoid)
{
    if (bd)
        bd->apagaMotorista(motoid);
}

QList<QStringList> cliConf::getVeiculosPanicoTeste(const QString& veiculos)
{
    return bd ? bd->getVeiculosPanicoTeste(veiculos) : QList<QStringList>();
}

QPixmap cliConf::getVeiImagem(uint32_t veioid)
{
    SDEBUG(1, "%s\n", " getVeiImagem()");
    int i = imagemVeioids.indexOf(veioid);
    if (i < 0) {
        SDEBUG(1, "%s\n", " nao achou");
        return QPixmap();
    }
    SDEBUG(1, "%s\n", " achou");
    return imagens.at(i);
}

QString cliConf::getVeiImagemData(uint32_t veioid)
{
    SDEBUG(1, "%s\n", " getVeiImagemData()");
    int i = imagemVeioids.indexOf(veioid);
    if (i < 0) {
        SDEBUG(1, "%s\n", " nao achou");
        return QString();
    }
    SDEBUG(1, "%s\n", " achou");
    return imagemDatas.at(i);
}

void cliConf::setVeiImagem(uint32_t veioid, const QPixmap& imagem, const QString& data)
{
    SDEBUG(1, "%s\n", " setVeiImagem()");
    int i = imagemVeioids.indexOf(veioid);
    if (i >= 0) {
        SDEBUG(1, "%s\n", " atualizando");
        imagemDatas[i] = data;
        imagens[i] = imagem;
        return;
    }
    SDEBUG(1, "%s\n", " nova");
    imagemVeioids.append(veioid);
    imagemDatas.append(data);
    imagens.append(imagem);
}

void cliConf::setTokenVideoOcorrencia(const QString& token, const QString& tipo, uint32_t expira, const QString& endpoint)
{
    tokenVideo = token;
    tipoTokenVideo = tipo;
    expiraTokenVideo = expira;
    recebidoTokenVideo = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    endpointTokenVideo = endpoint;
    emit sigVideoTokenAtualizado();
}

bool cliConf::tokenVideoExpirado() const
{
    return tokenVideoExpirado(QDateTime::currentSecsSinceEpoch());
}

bool cliConf::tokenVideoExpirado(int64_t agora) const
{
    if (tokenVideo.isEmpty() || expiraTokenVideo == 0)
        return true;
    if (expiraTokenVideo < 1000000000u) {
        if (recebidoTokenVideo == 0)
            return true;
        return agora >= static_cast<int64_t>(recebidoTokenVideo) + static_cast<int64_t>(expiraTokenVideo);
    }
    return agora >= static_cast<int64_t>(expiraTokenVideo);
}

void cliConf::emit_getLoginsOk(uint16_t nrTicket)
{
    emit getLoginsOk(nrTicket);
}

void cliConf::emit_carregarGrupoVeiculosOk(uint16_t n, QList<QStringList> list)
{
    emit carregarGrupoVeiculosOk(n, list);
}
