#include "mainwindow/indicadorenlace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include "link/supervisaoenlace.h"

indicadorEnlace::indicadorEnlace(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("indicadorEnlace"));
    rotulo = new QLabel(this);
    rotulo->setObjectName(QStringLiteral("lblIndicadorEnlace"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rotulo);
    timerDescartes = new QTimer(this);
    timerDescartes->setSingleShot(true);
    timerDescartes->setInterval(JANELA_DESCARTES_MS);
    connect(timerDescartes, &QTimer::timeout, this, &indicadorEnlace::contarDescartes);
    mostrar();
}

int indicadorEnlace::estado(int conexao) const
{
    return conexao == Principal || conexao == Eventos ? leituras[conexao].estado : Desligado;
}

QString indicadorEnlace::nomeConexao(int conexao) const
{
    return conexao == Principal ? tr("Principal") : tr("Eventos");
}

QString indicadorEnlace::texto(int conexao) const
{
    if (conexao != Principal && conexao != Eventos)
        return QString();
    const Leitura& l = leituras[conexao];
    const QString nome = nomeConexao(conexao);
    switch (l.estado) {
    case Vivo:
        return tr("%1: ao vivo").arg(nome);
    case Aguardando:
        return l.espera == supervisaoEnlace::QuadroIncompleto
                   ? tr("%1: resposta incompleta há %2 s").arg(nome).arg(l.segundos)
                   : tr("%1: pedido sem resposta há %2 s").arg(nome).arg(l.segundos);
    case Silencioso:
        return tr("%1: sem dados há %2 s").arg(nome).arg(l.segundos);
    case Perdido:
        return tr("%1: perdida").arg(nome);
    default:
        return tr("%1: desligada").arg(nome);
    }
}

void indicadorEnlace::mudar(int conexao, int estadoNovo, int espera, int segundos)
{
    if (conexao != Principal && conexao != Eventos)
        return;
    Leitura& l = leituras[conexao];
    // The wait ended by giving a request up, not by the service's data coming back.
    const bool abandonou = abandonoPendente[conexao];
    abandonoPendente[conexao] = false;
    // A lost connection stays lost until it is live again.
    if (l.estado == Perdido && estadoNovo == Desligado)
        return;
    const int anterior = l.estado;
    l.estado = estadoNovo;
    l.espera = espera;
    l.segundos = segundos;
    mostrar();
    if (anterior == estadoNovo)
        return;
    emit estadoMudou(conexao, estadoNovo);
    const QString nome = nomeConexao(conexao);
    if (anterior == Vivo && (estadoNovo == Aguardando || estadoNovo == Silencioso)) {
        QString linha;
        if (estadoNovo == Silencioso)
            linha = tr("Conexão %1: nenhum dado do serviço há %2 s.").arg(nome).arg(segundos);
        else if (espera == supervisaoEnlace::QuadroIncompleto)
            linha = tr("Conexão %1: resposta do serviço incompleta há %2 s.").arg(nome).arg(segundos);
        else
            linha = tr("Conexão %1: pedido sem resposta do serviço há %2 s.").arg(nome).arg(segundos);
        emit aviso(linha, true);
        if (alarme)
            alarme();
    } else if (estadoNovo == Vivo && (anterior == Silencioso || (anterior == Aguardando && !abandonou))) {
        emit aviso(tr("Conexão %1: dados do serviço de volta.").arg(nome), false);
    }
}

void indicadorEnlace::abandono(int conexao, const QString& linha)
{
    if (conexao != Principal && conexao != Eventos)
        return;
    abandonoPendente[conexao] = true;
    emit aviso(linha, true);
}

void indicadorEnlace::marcarPerdido(int conexao)
{
    if (conexao != Principal && conexao != Eventos)
        return;
    Leitura& l = leituras[conexao];
    if (l.estado == Perdido)
        return;
    l = Leitura();
    l.estado = Perdido;
    mostrar();
    emit estadoMudou(conexao, Perdido);
    // The failure itself is written to the panel where it is handled.
    if (alarme)
        alarme();
}

void indicadorEnlace::descartados(quint64 total)
{
    descartadosTotal = total;
    descartadosSessao = total >= descartadosBase ? total - descartadosBase : total;
    mostrar();
    if (!timerDescartes->isActive())
        timerDescartes->start();
}

void indicadorEnlace::contarDescartes()
{
    if (descartadosSessao <= descartadosAvisados)
        return;
    const quint64 novos = descartadosSessao - descartadosAvisados;
    descartadosAvisados = descartadosSessao;
    emit aviso(tr("%1 eventos danificados descartados e recusados ao serviço (%2 na sessão).")
                   .arg(novos)
                   .arg(descartadosSessao),
               true);
}

void indicadorEnlace::atraso(int eventos)
{
    if (atrasados == eventos)
        return;
    atrasados = eventos;
    mostrar();
}

void indicadorEnlace::iniciarSessao()
{
    descartadosBase = descartadosTotal;
    descartadosSessao = 0;
    descartadosAvisados = 0;
    timerDescartes->stop();
    atrasados = 0;
    mostrar();
}

void indicadorEnlace::mostrar()
{
    QStringList partes{texto(Principal), texto(Eventos)};
    if (descartadosSessao > 0)
        partes << tr("%1 eventos descartados").arg(descartadosSessao);
    if (atrasados > 0)
        partes << tr("atrasado %1 eventos").arg(atrasados);
    rotulo->setText(partes.join(QStringLiteral(" | ")));
    const bool falha = leituras[Principal].estado >= Aguardando || leituras[Eventos].estado >= Aguardando;
    rotulo->setStyleSheet(falha ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
}
