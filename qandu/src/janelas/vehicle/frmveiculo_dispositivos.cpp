// Accessory, sensor and actuator panels of the vehicle window.
#include "vehicle/frmveiculo.h"

#include <QLabel>
#include <QPixmap>

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

const char* const PREFIXO_IMAGEM = ":/main/imagens/";
const char* const IMAGEM_SEM_LEITURA = ":/main/imagens/0.png";
// Reduced satellite message: it carries no device states.
const uint8_t SATELITE_REDUZIDO = 2;

QPixmap imagemEstado(const QString& nome)
{
    return QPixmap(QLatin1String(PREFIXO_IMAGEM) + nome + QStringLiteral(".png"));
}

void esconder(QLabel* imagem, QLabel* texto)
{
    imagem->hide();
    texto->hide();
}

void esvaziar(QLabel* imagem, QLabel* texto)
{
    imagem->clear();
    texto->clear();
}

} // namespace

void frmVeiculo::ocultarAcessorios()
{
    SDEBUG(1, " %s\n", "ocultarAcessorios()");
    esconder(lblPixmapAcessorio1, lblAcessorio1);
    esconder(lblPixmapAcessorio2, lblAcessorio2);
    esconder(lblPixmapAcessorio3, lblAcessorio3);
    esconder(lblPixmapAcessorio4, lblAcessorio4);
}

void frmVeiculo::ocultarSensores()
{
    SDEBUG(1, " %s\n", "ocultarSensores()");
    // Rows 5 to 12 are only emptied by carregarSensores.
    esconder(lblPixmapSensor1, lblSensor1);
    esconder(lblPixmapSensor2, lblSensor2);
    esconder(lblPixmapSensor3, lblSensor3);
    esconder(lblPixmapSensor4, lblSensor4);
}

void frmVeiculo::ocultarAtuadores()
{
    SDEBUG(1, " %s\n", "ocultarAtuadores()");
    esconder(lblPixmapAtuador, lblAtuador);
    esconder(lblPixmapAtuador1, lblAtuador1);
    esconder(lblPixmapAtuador2, lblAtuador2);
    esconder(lblPixmapAtuador3, lblAtuador3);
    esconder(lblPixmapAtuador4, lblAtuador4);
    esconder(lblPixmapAtuador5, lblAtuador5);
    esconder(lblPixmapAtuador6, lblAtuador6);
    esconder(lblPixmapAtuador7, lblAtuador7);
    esconder(lblPixmapAtuador8, lblAtuador8);
}

void frmVeiculo::mostrarDispositivo(uint32_t id, uint16_t atuoid, const QString& imagem, QLabel* lblPixmap,
                                   QLabel* lblTexto)
{
    if (atuoid == 0)
        return;
    QString texto = conf->getAtuador(atuoid).atudescricao;
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(id);
    if (atuoid == 245)
        texto += tr(" Inteligente");
    if (texto.trimmed().isEmpty())
        return;
    lblPixmap->setPixmap(posicao.veipsatelite == SATELITE_REDUZIDO ? QPixmap(QLatin1String(IMAGEM_SEM_LEITURA))
                                                                    : imagemEstado(imagem));
    lblPixmap->show();
    lblTexto->setText(texto);
    lblTexto->show();
}

void frmVeiculo::carregarAcessorios(const dadosVeiculo& veiculo)
{
    SDEBUG(1, " %s\n", "carregarAcessorios()");
    esvaziar(lblPixmapAcessorio1, lblAcessorio1);
    esvaziar(lblPixmapAcessorio2, lblAcessorio2);
    esvaziar(lblPixmapAcessorio3, lblAcessorio3);
    esvaziar(lblPixmapAcessorio4, lblAcessorio4);

    mostrarDispositivo(veiculo.veioid, veiculo.veiserial0, QString::number(veiculo.veiserial0), lblPixmapAcessorio1,
                       lblAcessorio1);
    mostrarDispositivo(veiculo.veioid, veiculo.veiserial1, QString::number(veiculo.veiserial1), lblPixmapAcessorio2,
                       lblAcessorio2);

    if (veiculo.veisatelital != 0) {
        lblPixmapAcessorio3->setPixmap(QPixmap(QStringLiteral(":/main/imagens/satelital.png")));
        lblAcessorio3->setText(tr("Satelital"));
        lblPixmapAcessorio3->show();
        lblAcessorio3->show();
    }

    lblPixmapAcessorio4->setPixmap(QPixmap(QStringLiteral(":/main/imagens/camera.png")));
    lblAcessorio4->setText(tr("Vídeo Vigilância"));
    lblPixmapAcessorio4->show();
    lblAcessorio4->show();
}

void frmVeiculo::carregarSensores(const dadosVeiculo& veiculo, const QList<uint32_t>& lstatg)
{
    SDEBUG(1, " %s\n", "carregarSensores()");
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.veioid);
    QLabel* const imagens[12] = {lblPixmapSensor1, lblPixmapSensor2,  lblPixmapSensor3,  lblPixmapSensor4,
                                 lblPixmapSensor5, lblPixmapSensor6,  lblPixmapSensor7,  lblPixmapSensor8,
                                 lblPixmapSensor9, lblPixmapSensor10, lblPixmapSensor11, lblPixmapSensor12};
    QLabel* const textos[12] = {lblSensor1, lblSensor2, lblSensor3,  lblSensor4,  lblSensor5,  lblSensor6,
                                lblSensor7, lblSensor8, lblSensor9, lblSensor10, lblSensor11, lblSensor12};
    const uint8_t tipos[12] = {veiculo.veisensor1, veiculo.veisensor2,  veiculo.veisensor3,  veiculo.veisensor4,
                               veiculo.veisensor5, veiculo.veisensor6,  veiculo.veisensor7,  veiculo.veisensor8,
                               veiculo.veisensor9, veiculo.veisensor10, veiculo.veisensor11, veiculo.veisensor12};
    // States are signed 16-bit codes carried in the unsigned columns.
    const int16_t estados[12] = {
        int16_t(posicao.sensor1), int16_t(posicao.sensor2),  int16_t(posicao.sensor3),  int16_t(posicao.sensor4),
        int16_t(posicao.sensor5), int16_t(posicao.sensor6),  int16_t(posicao.sensor7),  int16_t(posicao.sensor8),
        int16_t(posicao.sensor9), int16_t(posicao.sensor10), int16_t(posicao.sensor11), int16_t(posicao.sensor12)};
    for (int k = 0; k < 12; ++k)
        esvaziar(imagens[k], textos[k]);
    for (int k = 0; k < 12; ++k)
        mostrarSensor(tipos[k], estados[k], imagens[k], textos[k], lstatg, posicao);
}

void frmVeiculo::mostrarSensor(uint8_t atuoid, int16_t valor, QLabel* lblPixmap, QLabel* lblTexto,
                               const QList<uint32_t>& lstatg, const dadosVeiculo_posicao& posicao)
{
    if (atuoid == 0)
        return;
    QString texto = conf->getAtuador(atuoid).atudescricao;
    if (lstatg.contains(uint32_t(qAbs(int(valor)))))
        texto += tr(" (inibido)");
    if (texto.trimmed().isEmpty())
        return;
    SDEBUG(1, " Descricao = %s\n", SDEBUG_TXT(texto));
    SDEBUG(1, " valor = %d\n", int(valor));
    if (posicao.veipsatelite == SATELITE_REDUZIDO)
        lblPixmap->setPixmap(QPixmap(QLatin1String(IMAGEM_SEM_LEITURA)));
    else
        lblPixmap->setPixmap(imagemEstado(QString::number(valor == 0 ? int(atuoid) : int(valor))));
    lblPixmap->show();
    lblTexto->setText(texto);
    lblTexto->show();
}

void frmVeiculo::carregarAtuadores(const dadosVeiculo& veiculo)
{
    SDEBUG(1, " %s\n", "carregarAtuadores()");
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veiculo.veioid);
    QLabel* const imagens[8] = {lblPixmapAtuador1, lblPixmapAtuador2, lblPixmapAtuador3, lblPixmapAtuador4,
                                lblPixmapAtuador5, lblPixmapAtuador6, lblPixmapAtuador7, lblPixmapAtuador8};
    QLabel* const textos[8] = {lblAtuador1, lblAtuador2, lblAtuador3, lblAtuador4,
                               lblAtuador5, lblAtuador6, lblAtuador7, lblAtuador8};
    const uint8_t tipos[8] = {veiculo.veiatuador1, veiculo.veiatuador2, veiculo.veiatuador3, veiculo.veiatuador4,
                              veiculo.veiatuador5, veiculo.veiatuador6, veiculo.veiatuador7, veiculo.veiatuador8};
    const int16_t estados[8] = {int16_t(posicao.atuador1), int16_t(posicao.atuador2), int16_t(posicao.atuador3),
                                int16_t(posicao.atuador4), int16_t(posicao.atuador5), int16_t(posicao.atuador6),
                                int16_t(posicao.atuador7), int16_t(posicao.atuador8)};
    lblPixmapAtuador->clear();
    for (int k = 0; k < 8; ++k)
        esvaziar(imagens[k], textos[k]);

    QString bloqueio;
    if (veiculo.mpba == 1)
        bloqueio = tr("Bloqueio progressivo");
    else if (veiculo.porta_bloqueio == 1 && veiculo.mpba == 0)
        bloqueio = tr("Bloqueio");
    if (!bloqueio.isEmpty()) {
        QString imagem = QLatin1String(IMAGEM_SEM_LEITURA);
        if (!conf->isLoginAdministrador() && posicao.veipsatelite != SATELITE_REDUZIDO)
            imagem = posicao.veipbloqueio != 0 ? QStringLiteral(":/main/imagens/234.png")
                                               : QStringLiteral(":/main/imagens/-234.png");
        lblPixmapAtuador->setPixmap(QPixmap(imagem));
        lblPixmapAtuador->show();
        lblAtuador->setText(bloqueio);
        lblAtuador->show();
    }

    for (int k = 0; k < 8; ++k)
        mostrarDispositivo(veiculo.veioid, tipos[k], QString::number(estados[k]), imagens[k], textos[k]);
}

void frmVeiculo::getDispositivosInibidosOk(uint16_t nrTicket, const QList<uint32_t>& lstatg)
{
    SDEBUG(1, " %s\n", "getDispositivosInibidosOk()");
    const stComando cmd = conf->getComando(nrTicket);
    if (cmd.solicitante != this)
        return;
    // The answer belongs to the vehicle the request was made for; a later showing may
    // have put another vehicle in the window meanwhile.
    const uint32_t pedido = cmd.dados.toUInt();
    if (pedido != veioid) {
        SDEBUG(2, " inibidos do veiculo %u descartados: janela mostra %u\n", pedido, veioid);
        return;
    }
    mostrarVeiculo(veioid, lstatg, false);
}
