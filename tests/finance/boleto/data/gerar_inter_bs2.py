# Builds the reference files of Inter, BS2, Fibra, Votorantim and Industrial do Brasil from the record positions, independently of the
# C++ writers, and prints the hand-checked slips (barcode and digitable line) the tests hold.
import sys
from gerar_bancos_menores import rec, z, a, write, mod10, mod11, barras, linha, slip, fator, D

def inter():
    dv=lambda ag,cart,nn,w: str(mod10(ag+cart+z(nn,w)))
    print('inter dv 0001/109/3759284:', dv('0001','109',3759284,10))
    for venc,cents,ag,cart,nn in [(D(2025,3,10),12345,'1234','109',123),(D(2026,1,15),999999,'0001','112',37592846)]:
        num = z(nn,11) if cart=='112' else z(nn,10)+dv(ag,cart,nn,10)
        slip('inter', 77, venc, cents, ag+cart+z(5678,7)+num)
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'077'),
                 (80,a('INTER',15)),(95,'######'),(111,z(7,7)),(395,'000001')])
    end=a('RUA DAS FLORES 100 SALA 2 CENTRO CURITIBA PR',40)
    def det(seq,cart,nn,seu,venc,valor,fine,juros,dias,msg):
        return rec(400,[(1,'1'),(21,cart),(24,'0001'),(28,z(123456,10)),(38,a(seu,25)),(66,fine[0]),(67,fine[1]),(80,fine[2]),(84,fine[3]),
            (90,nn),(109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,dias),(148,'01'),(150,'N'),
            (160,juros[0]),(161,juros[1]),(174,juros[2]),(178,juros[3]),(184,'0'),(185,z(0,13)),(198,'0000'),(202,'000000'),(208,z(0,13)),
            (221,'01'),(223,z(52998224725,14)),(237,a('JOSE DA CONCEICAO',40)),(277,end),(317,'80010000'),(325,a(msg,70)),(395,z(seq,6))])
    d1=det(2,'109',z(123,10)+dv('1234','109',123,10),'TIT-123','100325',12345,('0',z(0,13),'0000','000000'),
           ('0',z(0,13),'0000','000000'),'00','')
    d2=det(3,'112',z(0,11),'TIT-37592846','150126',999999,('2',z(0,13),'0200','160126'),
           ('1',z(50,13),'0000','160126'),'30','LINHA UM LINHA DOIS')
    e2=rec(400,[(1,'3'),(2,a('CLIENTE@EXEMPLO.COM',50)),(62,'02'),(64,'11444777000161'),(78,'FIADOR LTDA'.rjust(60)),
                (138,a('AV BRASIL 10',60)),(198,a('BATEL',45)),(243,'80420000'),(251,a('CURITIBA',30)),(281,'PR'),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(2,z(3,6)),(395,z(5,6))])
    write('inter_remessa_400.rem',[hdr,d1,d2,e2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,'077'),(80,a('INTER',15)),(95,'110325'),(395,'000001')])
    def rdet(seq,cart,nn,code,venc,valor,recebido,seu,motivo='',credito='000000'):
        return rec(400,[(1,'1'),(21,cart),(24,'0001'),(28,z(123456,10)),(38,a(seu,25)),(71,nn),(87,cart),(90,code),(92,'110325'),
            (98,a('NF1001-1',10)),(119,venc),(125,z(valor,13)),(160,z(recebido,13)),(173,credito),
            (182,a('JOSE DA CONCEICAO',40)),(227,'00052998224725'),(241,a(motivo,140)),(395,z(seq,6))])
    r1=rdet(2,'109',z(123,10)+'5','06','100325',12345,12345,'TIT-123',credito='120325')
    r2=rdet(3,'112',z(37592846,11),'02','000000',999999,0,'TIT-4567')
    r3=rdet(4,'109',z(89,10)+'2','03','050425',999,0,'TIT-89',motivo='CEP INVALIDO')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('inter_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('inter_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('inter_retorno_400_sem_trailer.ret',[rh,r1,r2,r3])
    write('inter_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:129]+'X'+r2[130:],r3,rt])
    write('inter_retorno_400_outro_banco.ret',[rh[:76]+'   '+rh[79:],r1,rt])


def bs2():
    def dv(nn, versao=1):
        r=mod11(z(nn,11),2,9)
        return ('1' if versao<6 else '0') if r in (0,1) else str(11-r)
    campo=lambda nn: z(nn,11)[1:]+dv(nn)
    for nn in (123, 4567, 10):
        print('bs2 dv', nn, dv(nn), 'v6', dv(nn,6))
    for venc,cents,nn in [(D(2025,3,10),12345,123),(D(2026,1,15),999999,4567)]:
        slip('bs2', 218, venc, cents, '001'+z(5678,10)+campo(nn)+'8')
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a('11222333000181',14)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'218'),
                 (80,a('BS2',15)),(95,'########'),(103,z(0,9)),(112,z(0,8)),(120,'000'),(287,'001'),(390,z(7,5)),(395,'000001')])
    def det(seq,cart,nn,seu,venc,valor,fine,juros,limite,aval=('0',z(0,14))):
        return rec(400,[(1,'1'),(2,z(0,10)),(17,aval[0]),(18,aval[1]),(35,a(seu,25)),(60,campo(nn)),(71,z(5678,10)),
            (91,fine[0]),(92,fine[1]),(104,fine[2]),(108,cart),(110,'01'),(112,a('NF1001-1',10)),(122,venc),(130,z(valor,13)),
            (148,'0'),(149,'0'),(150,'N'),(151,'02012025'),(161,'0'),(162,z(juros,12)),(174,'00000000'),(182,z(0,13)),
            (195,z(int(fine[2]),11)),(206,limite+'00000'),(219,'01'),(221,z(52998224725,14)),(235,a('JOSE DA CONCEICAO',40)),
            (275,a('RUA DAS FLORES',40)),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),
            (352,a('JOSE DA CONCEICAO',40)),(392,'00'),(394,'0'),(395,z(seq,6))])
    d1=det(2,'10',123,'TIT-123','10032025',12345,('2',z(0,12),'0000'),0,'00000000')
    d2=det(3,'41',4567,'TIT-4567','15012026',999999,('2',z(0,12),'0200'),150,'14022026',aval=('2','11444777000161'))
    e2=rec(400,[(1,'2'),(2,a('CLIENTE@EXEMPLO.COM',120)),(351,'41260111222333000181550010000012341000012345'),(395,z(4,6))])
    trl=rec(400,[(1,'9'),(395,z(5,6))])
    write('bs2_remessa_400.rem',[hdr,d1,d2,e2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,'218'),(80,a('BS2',15)),(95,'11032025'),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,especie='0',credito='00000000'):
        return rec(400,[(1,'1'),(60,campo(nn)),(81,credito),(108,'10'),(110,code),(112,'11032025'),(120,a(seu,10)),
            (146,venc),(154,z(valor,13)),(175,especie),(253,z(recebido,13)),(395,z(seq,6))])
    r1=rdet(2,123,'06','10032025',12345,12345,'TIT-123',credito='12032025')
    r2=rdet(3,4567,'09','00000000',999999,0,'TIT-4567',especie='1')
    r3=rdet(4,89,'99','05042025',999,0,'TIT-89',especie='6')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('bs2_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('bs2_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('bs2_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:153]+'X'+r2[154:],r3,rt])


def fibra():
    dv=lambda ag,cod,nn: str(mod10(ag+cod+z(nn,10)))
    print('fibra dv 1234/110/123:', dv('1234','110',123), '1234/121/4567:', dv('1234','121',4567))
    for venc,cents,cod,nn in [(D(2025,3,10),12345,'110',123),(D(2026,1,15),999999,'121',4567)]:
        slip('fibra', 224, venc, cents, '1234'+cod+'7654321'+z(nn,10)+dv('1234',cod,nn))
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'224'),
                 (80,a('FIBRA',15)),(95,'######'),(395,'000001')])
    def det(seq,cod,letra,nn,venc,valor,multa,aval=''):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a('5678',20)),(38,a('NF1001-1',25)),(63,z(nn,10)+dv('1234',cod,nn)),
            (74,z(0,13)),(90,multa[0]),(91,multa[1]),(104,multa[2]),(108,letra),(109,'01'),(111,a('TIT-%d'%nn,10)),(121,venc),
            (127,z(valor,13)),(140,'224'),(143,'0000'),(147,'0'),(148,'01'),(150,'N'),(151,'020125'),(157,'0000'),(161,z(0,13)),
            (174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSE DA CONCEICAO',30)),
            (275,a('RUA DAS FLORES 100 SALA 2',40)),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),
            (352,a(aval,30)),(392,'00'),(394,'0'),(395,z(seq,6))])
    d1=det(2,'110','D',123,'100325',12345,('0',z(0,13),'00'))
    d2=det(3,'121','6',4567,'150126',999999,('1',z(250,13),'03'),aval='FIADOR LTDA')
    slot=lambda n,v,d,k: a(n,15)+z(v,13)+d+k
    vazio=' '*15+'0'*65
    n1=rec(400,[(1,'4'),(2,slot('101',10000,'02012026','4'*44)),(82,slot('102',20000,'03012026','5'*44)),
                (162,slot('103',30000,'04012026','6'*44)),(395,z(4,6))])
    n2=rec(400,[(1,'4'),(2,slot('104',40000,'05012026','7'*44)),(82,vazio),(162,vazio),(395,z(5,6))])
    av=rec(400,[(1,'5'),(122,'02'),(124,'11444777000161'),(138,a('AV BRASIL 10 ',40)),(178,a('BATEL',12)),(190,'80420000'),
                (198,a('CURITIBA',15)),(213,'PR'),(395,z(6,6))])
    trl=rec(400,[(1,'9'),(395,z(7,6))])
    write('fibra_remessa_400.rem',[hdr,d1,d2,n1,n2,av,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'224'),(95,'110325'),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,seu,especie='DM',motivo='',credito='000000'):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,'1234'),(22,z(123456,16)),(38,a(seu,25)),(63,z(nn,10)),(83,'110'),
            (90,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),(166,'237'),(169,'0001'),(174,especie),
            (176,z(250,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(0,13)),(241,a(motivo,140)) if motivo else (380,' '),
            (386,credito),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,'TIT-123',credito='120325')
    r2=rdet(3,4567,'02','000000',999999,0,'TIT-4567',especie='NP')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',motivo='CEP INVALIDO')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('fibra_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('fibra_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('fibra_retorno_400_outro_cedente.ret',[rh[:26]+a('9999',20)+rh[46:],r1,rt])
    write('fibra_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:152]+'X'+r2[153:],r3,rt])


def votorantim():
    def dv(nn):
        r=mod11(z(nn,10),2,9)
        return '1' if r==0 else '0' if r==1 else str(11-r)
    print('votorantim dv 123:', dv(123), [n for n in range(1,60) if mod11(z(n,10),2,9) in (0,1)][:4])
    for venc,cents,nn in [(D(2025,3,10),12345,123),(D(2026,1,15),999999,987654321)]:
        b='6559'+fator(venc)+z(cents,10)+z(1234567,10)+'500'+z(nn,10)+'00'
        r=mod11(b,2,9); d=11-r; d=1 if d in (0,10,11) else d
        cb=b[:4]+str(d)+b[4:]
        print('votorantim %s  %s' % (cb, linha(cb)))
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'655'),
                 (80,'BANCO VOTORANTIM S/A'),(100,'######'),(390,'CL'),(392,'007'),(395,'000001')])
    def det(seq,cart,nn,doc,venc,valor,cmd,esp):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,'00'),(20,z(1234567,10)),(38,doc.rjust(25)),(63,z(nn,10)),
            (73,cart),(76,cmd),(78,z(doc,10) if len(doc)<=10 else doc[:10]),(88,venc),(94,z(valor,13)),(107,'655'),(110,'01234'),(115,esp),(117,'N'),
            (118,'020125'),(124,'00'),(126,'00'),(138,z(0,13)),(151,'000000'),(157,z(0,13)),(170,z(0,13)),(183,z(0,13)),
            (196,'01'),(198,z(52998224725,14)),(212,a('José da Conceição',40)),(252,a('Rua das Flores 100',37)),(292,a('Centro',12)),
            (304,'80010000'),(312,a('Curitiba',15)),(327,'PR'),(369,venc),(375,'00'),(377,'0'),(395,z(seq,6))])
    d1=det(2,'109',123,'NF1001-1','100325',12345,'01','01')
    d2=det(3,'109',987654321,'ABC','150126',999999,'02','08')
    trl=rec(400,[(1,'9'),(395,z(4,6))])
    write('votorantim_remessa_400.rem',[hdr,d1,d2,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,a(z(5678,10),20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'655'),(100,'110325'),(395,'000042')])
    def rdet(seq,nn,code,venc,valor,pago,seu,esp='01',motivos='00000000',credito='000000'):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(38,a(seu,25)),(63,z(nn,10)),(99,'09'),(101,code),(111,'110325'),
            (117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),(174,esp),(176,z(250,13)),(189,z(0,13)),(215,z(0,13)),(228,z(0,13)),
            (241,z(0,13)),(254,z(pago,13)),(267,z(0,13)),(280,z(0,13)),(296,credito),(367,motivos),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,'TIT-123',credito='120325')
    r2=rdet(3,4567,'18','000000',999999,0,'TIT-4567',esp='31')
    r3=rdet(4,89,'03','050425',999,0,'TIT-89',esp='77',motivos='01005400')
    r4=rdet(5,90,'16','050425',999,0,'TIT-90',motivos='99000000')
    rt=rec(400,[(1,'9'),(395,z(6,6))])
    write('votorantim_retorno_400.ret',[rh,r1,r2,r3,r4,rt])
    write('votorantim_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('votorantim_retorno_400_outro_cedente.ret',[rh[:26]+a(z(9999,10),20)+rh[46:],r1,rt])
    write('votorantim_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:152]+'X'+r2[153:],r3,rt])


def industrial():
    dv=lambda ag,cart,nn: str(mod10(ag+cart+z(nn,10)))
    print('industrial dv 1234/110/123:', dv('1234','110',123))
    for venc,cents,cart,nn in [(D(2025,3,10),12345,'110',123),(D(2026,1,15),999999,'121',4567)]:
        slip('industrial', 604, venc, cents, '1234'+cart+'7654321'+z(nn,10)+dv('1234',cart,nn))
    hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,a('5678',20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'604'),
                 (80,a('BCO INDUSTRIAL',15)),(95,'######'),(395,'000001')])
    def det(seq,cart,dig,nn,venc,valor,insc,multa,i157,dias,aval):
        return rec(400,[(1,'1'),(2,insc[0]),(4,insc[1]),(18,a('5678',20)),(38,a('TIT-%d'%nn,25)),(63,z(nn,10)),(73,dv('1234',cart,nn)),
            (90,multa[0]),(91,z(multa[1],13)),(104,multa[2]),(108,dig),(109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),
            (140,'604'),(143,'0000'),(147,'0'),(148,'01'),(150,'N'),(151,'020125'),(157,i157),(159,'00'),(161,z(0,13)),(174,'000000'),
            (180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSE DA CONCEICAO',30)),
            (275,a('RUA DAS FLORES 100 SALA 2',40)),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),
            (352,aval.rjust(30)),(392,z(dias,2)),(394,'0'),(395,z(seq,6))])
    d1=det(2,'110','4',123,'100325',12345,('02','11222333000181'),('0',0,'00'),'10',0,'')
    d2=det(3,'121','6',4567,'150126',999999,('04','11444777000161'),('2',20000,'01'),'00',5,'FIADOR LTDA')
    av=rec(400,[(1,'5'),(122,'04'),(124,'11444777000161'),(138,a('AV BRASIL 10 ',40)),(178,a('BATEL',12)),(190,'80420000'),
                (198,a('CURITIBA',15)),(213,'PR'),(395,z(4,6))])
    slot=lambda n,v,d,k: a(n,15)+z(v,13)+d+k
    vazio=' '*15+'0'*65
    n1=rec(400,[(1,'4'),(2,slot('101',10000,'02012026','4'*44)),(82,vazio),(162,vazio),(395,z(5,6))])
    trl=rec(400,[(1,'9'),(395,z(6,6))])
    write('industrial_remessa_400.rem',[hdr,d1,d2,av,n1,trl])
    rh=rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,'604'),(95,'110325'),(395,'000001')])
    def rdet(seq,nn,code,venc,valor,recebido,esp='03',motivos='000000',credito='000000',cod='5678'):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,a(cod,20)),(38,a('TIT-%d'%nn,25)),(63,z(nn,10)),(83,'110'),(108,'1'),
            (109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),(174,esp),(176,z(250,13)),(215,z(0,13)),
            (228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(0,13)),(378,motivos),(386,credito),(395,z(seq,6))])
    r1=rdet(2,123,'06','100325',12345,12345,credito='120325')
    r2=rdet(3,4567,'02','000000',999999,0,esp='77')
    r3=rdet(4,89,'03','050425',999,0,motivos='AB0700')
    rt=rec(400,[(1,'9'),(395,z(5,6))])
    write('industrial_retorno_400.ret',[rh,r1,r2,r3,rt])
    write('industrial_retorno_400_truncado.ret',[rh,r1,r2,r3[:250]])
    write('industrial_retorno_400_outro_cedente.ret',[rh,rdet(2,123,'06','100325',12345,12345,cod='9999  '),rt])
    write('industrial_retorno_400_valor_nao_numerico.ret',[rh,r1,r2[:152]+'X'+r2[153:],r3,rt])

if __name__=='__main__':
    for part in sys.argv[1:] or ['inter','bs2','fibra','votorantim','industrial']:
        globals()[part]()
