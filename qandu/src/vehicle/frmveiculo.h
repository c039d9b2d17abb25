#ifndef FRMVEICULO_H
#define FRMVEICULO_H

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

#include "core/registros.h"

class cliConf;

// Detail window of one vehicle.
class frmVeiculo : public QDialog
{
    Q_OBJECT

public:
    frmVeiculo(QWidget* parent, cliConf* conf);
    ~frmVeiculo() override;

    // Back to the state of a window never used.
    void limpar();
    // Loads the vehicle with its inhibited devices and shows the window; with abrirAba
    // the tab asked for by the open-on flags is selected and the flags are used up.
    void mostrarVeiculo(uint32_t veioid, QList<uint32_t> lstatg, bool abrirAba);
    void setAbrirAlerta(bool abrir) { abrirAlerta = abrir; }
    void setAbrirTexto(bool abrir) { abrirTexto = abrir; }
    void setAbrirMacro(bool abrir) { abrirMacro = abrir; }
    void setAbrirImagem(bool abrir) { abrirImagem = abrir; }
    bool getAbrirAlerta() const { return abrirAlerta; }
    bool getAbrirTexto() const { return abrirTexto; }
    bool getAbrirMacro() const { return abrirMacro; }
    bool getAbrirImagem() const { return abrirImagem; }
    uint32_t getVeioid() const { return veioid; }
    const QList<uint32_t>& getDispositivosInibidos() const { return dispositivosInibidos; }
    // Empties the text box, then closes.
    void accept() override;

signals:
    void report(QObject* solicitante);

public slots:
    void insVeiculo_posicao(const dadosVeiculo_posicao& posicao);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes);
    void insOcorrencia(const dadosOcorrencia& ocorrencia);
    void insOcorrenciasCargaInicial(const QList<dadosOcorrencia>& ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& ocorrencia);

private:
    cliConf* conf;
    uint32_t veioid = 0;
    QList<uint32_t> dispositivosInibidos;
    bool abrirAlerta = false;
    bool abrirTexto = false;
    bool abrirMacro = false;
    bool abrirImagem = false;
};

#endif
