// Answers of the report connection and of the report payload: the temporary
// connection handed to its requester, and the compressed content of a report shown,
// saved or loaded as positions.
#include "link/comandos.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <memory>
#include <new>
#include <zlib.h>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"
#include "replies/leituraarrays.h"

using leituraArrays::Campos;
using leituraArrays::lerBloco;

uint64_t comandos::limiteAlocacao = UINT64_MAX;

namespace {

enum TipoRelatorio : uint8_t { Html = 1, Pdf = 2, Csv = 4, Kml = 8, Posicoes = 16 };

// The file name in the form a file link takes.
QString formaLink(const QString& nome)
{
    QString l = nome;
    l.replace(QLatin1Char(' '), QStringLiteral("%20"));
    l.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return l;
}

} // namespace

void comandos::registrarRelatorios()
{
    registrarAck(85, &comandos::ack_report);
    registrarAck(124, &comandos::ack_getRelatorio2);
}

char* comandos::alocarPayload(uint64_t n)
{
    if (n > limiteAlocacao)
        return nullptr;
    return new (std::nothrow) char[n ? n : 1];
}

void comandos::caixaDepois(QMessageBox::Icon icone, const QString& titulo, const QString& texto)
{
    filaCaixas::depois(QCoreApplication::instance(), [icone, titulo, texto] {
        QMessageBox caixa(icone, titulo, texto, QMessageBox::Ok);
        caixa.exec();
    });
}

void comandos::erroAlocacao(const QString& texto)
{
    caixaDepois(QMessageBox::Critical, tr("Erro grave"), texto);
}

int comandos::ack_report(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_report()");
    emit reportOk(nrTicket, cliente);
    return 0;
}

int comandos::ack_getRelatorio2(tcpClient* cliente, uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando);
    SDEBUG(16, " %s\n", "> ack_getRelatorio2()");
    const QVariantList pedido = conf->getComando(nrTicket).dados.toList();
    const uint32_t reloid = pedido.value(0).toUInt();
    const uint8_t tipo = static_cast<uint8_t>(pedido.value(4).toInt());

    Campos campos;
    campos.u32().u32();
    const int ret = lerBloco(cliente, campos);
    if (ret < 2) {
        SDEBUG(16, " erro ret = %d\n", ret);
        return -1;
    }
    cliente->uitamDescomp = campos.u32(0);
    cliente->bytesLivres = campos.u32(1);
    SDEBUG(16, "client->bytesLivres=%d client->uitamDescomp = %d\n", int(cliente->bytesLivres),
           int(cliente->uitamDescomp));
    SDEBUG(16, " alocando memória para ler %d\n", int(cliente->bytesLivres));

    std::unique_ptr<char[]> compactado(alocarPayload(cliente->bytesLivres));
    if (!compactado) {
        // The announced bytes still leave the connection, so the next frame is read in step.
        cliente->descartar(cliente->bytesLivres);
        erroAlocacao(tr("Erro de alocação de memória. Tentando carregar %1 bytes.").arg(cliente->bytesLivres));
        return -1;
    }
    if (!leituraArrays::lerBruto(cliente, compactado.get(), cliente->bytesLivres, cliente->bytesLivres))
        return -1;
    if (cliente->uitamDescomp == 0) {
        SDEBUG(16, " %s\n", "tamanho descompactado 0");
        return -1;
    }
    SDEBUG(16, " alocando memória para descompactar %d bytes.\n", int(cliente->uitamDescomp));
    std::unique_ptr<char[]> conteudo(alocarPayload(uint64_t(cliente->uitamDescomp) + 1));
    if (!conteudo) {
        erroAlocacao(tr("Erro de alocação de memória. Tentando carregar %1 bytes para descompressão.")
                         .arg(cliente->uitamDescomp));
        return -1;
    }
    SDEBUG(16, " %s\n", "descompactando");
    uLongf tamanho = cliente->uitamDescomp;
    const int z = uncompress(reinterpret_cast<Bytef*>(conteudo.get()), &tamanho,
                             reinterpret_cast<const Bytef*>(compactado.get()), cliente->bytesLivres);
    SDEBUG(16, " descompactando em %d bytes. client->uitamDescomp = %d\n", int(tamanho), int(cliente->uitamDescomp));
    compactado.reset();
    if (z != Z_OK || tamanho != cliente->uitamDescomp) {
        SDEBUG(16, " erro ao descompactar %d\n", z);
        return -1;
    }
    const uint32_t n = cliente->uitamDescomp;
    conteudo[n] = 0;

    switch (tipo) {
    case Html:
        // Pages end with a zero byte; the last byte always closes the last page.
        conteudo[n - 1] = 0;
        SDEBUG(16, " %s\n", "HTML");
        emit relatorioHtml(QByteArray(conteudo.get(), int(n)), reloid);
        break;
    case Kml:
    case Pdf:
    case Csv: {
        // The file is asked for once this pass has ended: the connections keep reading
        // while the operator chooses.
        const QByteArray dados(conteudo.get(), int(n));
        filaCaixas::depois(this, [this, dados, tipo] {
            if (tipo == Kml)
                salvarRelatorioKml(dados.constData(), uint32_t(dados.size()));
            else
                salvarRelatorio(dados.constData(), uint32_t(dados.size()),
                                tipo == Pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
        });
        break;
    }
    case Posicoes:
        carregarPosicoes(conteudo.get(), n);
        break;
    default:
        SDEBUG(16, " %s\n", "desistiu de salvar");
        break;
    }
    return 0;
}

QString comandos::pedirNomeArquivo(const QString& inicio, const QString& extensao)
{
    return QFileDialog::getSaveFileName(nullptr, tr("Salvar o relatório no arquivo"), inicio,
                                        QStringLiteral("%1 (*.%1)").arg(extensao), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

void comandos::avisarArquivoSalvo(const QString& texto)
{
    QVariantList lista;
    lista << tr("Salvar o relatório no arquivo") << texto;
    emit novoEvento(8, lista);
}

void comandos::salvarRelatorioKml(const char* dados, uint32_t tamanho)
{
    QString nome = pedirNomeArquivo(fileNameKml, QStringLiteral("kml"));
    if (nome.isEmpty()) {
        fileNameKml = nome;
        return;
    }
    if (!nome.endsWith(QLatin1String(".kml")))
        nome += QLatin1String(".kml");
    fileNameKml = nome;
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        QMessageBox::critical(nullptr, tr("Erro"), tr("Não foi possível salvar o arquivo!"));
        return;
    }
    if (arquivo.write(dados, tamanho) != qint64(tamanho)) {
        QMessageBox::critical(nullptr, tr("Erro"), tr("Ocorreu um erro ao gravar o arquivo:") + arquivo.errorString());
        return;
    }
    arquivo.close();
    avisarArquivoSalvo(tr("Arquivo salvo em ") + QStringLiteral("<a href=\"file:///") + formaLink(nome)
                       + QStringLiteral("\">") + nome + QStringLiteral("</a>."));
}

void comandos::salvarRelatorio(const char* dados, uint32_t tamanho, const QString& extensao)
{
    SDEBUG(16, " %s\n", extensao == QLatin1String("pdf") ? "PDF" : "CSV");
    QString& ultimo = extensao == QLatin1String("pdf") ? fileNamePdf : fileNameCsv;
    QFile arquivo;
    for (;;) {
        const QString nome = pedirNomeArquivo(ultimo, extensao);
        ultimo = nome;
        if (nome.isEmpty()) {
            SDEBUG(16, " %s\n", "desistiu de salvar");
            return;
        }
        arquivo.setFileName(nome);
        if (arquivo.open(QIODevice::WriteOnly))
            break;
        QMessageBox pergunta(QMessageBox::Question, tr("Erro"),
                             tr("Não foi possível salvar o arquivo! Deseja tentar novamente?"));
        QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
        QPushButton* nao = pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
        pergunta.setDefaultButton(sim);
        pergunta.setEscapeButton(nao);
        pergunta.exec();
        if (pergunta.clickedButton() != sim)
            return;
    }
    if (arquivo.write(dados, tamanho) != qint64(tamanho)) {
        QMessageBox::critical(nullptr, tr("Erro"),
                              QStringLiteral("%1%2").arg(tr("Ocorreu um erro ao gravar o arquivo:"), arquivo.errorString()));
        return;
    }
    arquivo.close();
    avisarArquivoSalvo(QStringLiteral("%1 <a href=\"file:///%2\">%3</a>.")
                           .arg(tr("Arquivo salvo em "), formaLink(arquivo.fileName()), arquivo.fileName()));
}

void comandos::carregarPosicoes(const char* dados, uint32_t tamanho)
{
    SDEBUG(16, " %s\n", "POS");
    const QStringList linhas = QString::fromLatin1(dados, int(tamanho)).split(QLatin1Char('\n'));
    conf->limparRelatorioPosicoes();
    conf->openSqliteTransaction();
    for (int i = 1; i < linhas.size(); ++i) {
        if (linhas.at(i).simplified().isEmpty())
            continue;
        const QStringList campos = linhas.at(i).split(QLatin1Char(';'));
        if (campos.size() < 3)
            continue;
        const double latitude = campos.at(0).toDouble();
        const double longitude = campos.at(1).toDouble();
        const QString data =
            conf->converterHorarioServidorLocal(campos.at(2).trimmed(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        conf->insRelatorioPosicoes(data, 0, 0, 0, 0, latitude, longitude, QString(), QString(), QString(), QString(),
                                   0, 0, 0, 0, 0, QString(), 0, QString(), QString(), QString(), QString(), QString());
    }
    conf->commitSqliteTransaction();
    emit carregarRelatorioPosicoes();
}
