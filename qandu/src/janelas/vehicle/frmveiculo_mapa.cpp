// Map image of a decoded password's spot on both security screens, and saving of the
// vehicle's last camera image.
#include "vehicle/frmveiculo.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "link/tcpclient.h"

namespace {

const uint64_t ZOOM_MAPA = 1250;
const int LADO_MAPA = 250;

} // namespace

frmVeiculo::EscolhaArquivo frmVeiculo::escolherArquivoSalvar =
    [](QWidget* pai, const QString& titulo, const QString& proposto, const QString& filtro) {
        return QFileDialog::getSaveFileName(pai, titulo, proposto, filtro);
    };

void frmVeiculo::reportOk(uint16_t nrTicket, tcpClient* tcpcTemp)
{
    SDEBUG(1, " %s\n", "reportOk()");
    if (conf->getComando(nrTicket).solicitante != this || !tcpcTemp)
        return;
    // The decoded spot must still be on the screens of the vehicle shown.
    if (veioidSenha == 0 || veioidSenha != veioid)
        return;
    SDEBUG(1, " %s\n", "continuando");
    veioidMapa = veioidSenha;
    ticketMapa = tcpcTemp->getMapaImagem(this, latitudeSenha, longitudeSenha, ZOOM_MAPA, LADO_MAPA, LADO_MAPA);
}

void frmVeiculo::getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg)
{
    SDEBUG(1, " %s\n", "getMapaImagemOk()");
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    // The request carries no vehicle: an answer lands only when it is the one of the last
    // request, and that request was for the vehicle shown.
    if (ticketMapa < 0 || nrTicket != ticketMapa || veioidMapa != veioid) {
        SDEBUG(1, " mapa %u descartado (esperado %d do veiculo %u, mostrado %u)\n", unsigned(nrTicket), ticketMapa,
               unsigned(veioidMapa), unsigned(veioid));
        return;
    }
    ticketMapa = -1;
    const QPixmap marcador(QStringLiteral(":/main/imagens/veiculo250px.png"));
    escreverCampo(edtMunicipioPosicao, cidade);
    escreverCampo(edtUfPosicao, uf);
    lblImagemMapa->setPixmap(pixImg);
    lblVeiculoMapa->setPixmap(marcador);
    lblVeiculoMapa->setGeometry(0, 0, LADO_MAPA, LADO_MAPA);
    lblVeiculoMapa->raise();
    escreverCampo(ledtMunicipioVORMDT, cidade);
    escreverCampo(ledtUFVORMDT, uf);
    lblMapaVormdt->setPixmap(pixImg);
    lblVeiculoMapaVormdt->setPixmap(marcador);
    lblVeiculoMapaVormdt->setGeometry(0, 0, LADO_MAPA, LADO_MAPA);
    lblVeiculoMapaVormdt->raise();
}

void frmVeiculo::on_btnSalvarImagem_clicked()
{
    SDEBUG(1, " %s\n", "on_btnSalvarImagem_clicked()");
    QString data = conf->getVeiImagemData(veioid);
    data.remove(QLatin1Char('/')).remove(QLatin1Char(':'));
    // The plate names a file, never a folder.
    QString placa = conf->getVeiculo(veioid).getPlaca();
    placa.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString proposto = QDir::homePath() + QLatin1Char('/') + placa + QLatin1Char('-') + data
                             + QStringLiteral(".png");
    const QString arquivo = escolherArquivoSalvar(this, tr("Salvar Imagem"), proposto, tr("Imagem PNG (*.png)"));
    if (arquivo.isEmpty())
        return;
    const QPixmap imagem = lblImagem->pixmap(Qt::ReturnByValue);
    if (imagem.isNull() || !imagem.save(arquivo, "PNG", -1))
        QMessageBox::warning(this, windowTitle(), tr("Não pode salvar em ") + arquivo + QLatin1Char('.'),
                             QMessageBox::Ok);
}
