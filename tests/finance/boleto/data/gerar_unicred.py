# Builds the reference remittances and the returns of the Unicred cooperatives (UnicredRS and
# the banks built on it) from the record positions, independently of the C++ writers and
# readers, and prints the hand-checked digits and barcodes.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), n)
    return s
def z(v,w): s=str(v).rjust(w,'0'); assert len(s)==w; return s
def a(v,w): return v.ljust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
def dv_unicred(s):
    tot=0; p=2
    for ch in reversed(s):
        tot+=int(ch)*p; p=2 if p==7 else p+1
    r=tot%11
    return '0' if r<=1 else str(11-r)
def fator(d): return z((d-datetime.date(2000,7,3)).days%9000+1000,4)
def dv_geral(c43):
    tot=0; p=2
    for ch in reversed(c43):
        tot+=int(ch)*p; p=2 if p==9 else p+1
    r=11-tot%11
    return '1' if r in (0,1,10,11) else str(r)
def barras(banco, venc, centavos, livre):
    c=banco+'9'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]

NOME='JOSé DA CONCEIçãO'

# --- UnicredRS CNAB 400 remittance (see UnicredRS.Remittance400MatchesTheReferenceFile)
def det400(banco, seq, nn, venc, valor, ocorr, instr, mora, ddesc, desc, abat, inscr, doc, nome):
    d=dv_unicred('01'+nn)
    return rec(400,[(1,'1'),(2,'01234'),(7,'5'),(8,z(12345,12)),(20,'6'),(21,'0'),(22,'001'),(25,'01234'+'0012345'+'6'),
        (38,a('TIT-'+str(int(nn)),25)),(63,banco),(66,'00'),(68,z(nn+d,15)),(83,z(0,10)),(93,'0'),(106,'0'),(109,ocorr),
        (111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,z(0,11)),(151,'020125'),(157,instr),(161,z(mora,13)),
        (174,ddesc),(180,z(desc,13)),(193,nn),(203,d),(204,'00'),(206,z(abat,13)),(219,inscr),(221,z(doc,14)),
        (235,a(nome,40)),(275,a('RUA DAS FLORES 100',40)),(315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',20)),
        (355,'PR'),(395,z(seq,6))])
def remessa400(arquivo, banco, nome_banco):
    h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,banco),
               (80,a(nome_banco,15)),(95,'######'),(108,'113'),(111,z(7,7)),(395,'000001')])
    d1=det400(banco,2,'0000000001','100325',15000,'01','0000',0,'000000',0,0,'01',52998224725,NOME)
    d2=det400(banco,3,'0000027518','200325',20000,'01','0605',110,'150325',500,250,'02',11444777000161,'MERCADO BOA VISTA LTDA')
    m=rec(400,[(1,'2'),(2,a('LINHA DOIS',80)),(82,a('LINHA TRES',80)),(322,'0'*38),(367,'001'),(370,'01234'),
               (375,'0012345'),(382,'6'),(383,'00000027518'),(394,dv_unicred('010000027518')),(395,z(4,6))])
    d3=det400(banco,5,'0000000003','050425',99900,'31','9999',0,'000000',0,0,'01',52998224725,NOME)
    w(arquivo,[h,d1,d2,m,d3,rec(400,[(1,'9'),(395,z(6,6))])])
remessa400('unicredrs_remessa_400.rem','091','UNICRED')

# --- UnicredRS CNAB 240 segments and trailers (the headers are the common ones)
NOME240='José da Conceição'
def r240(fields): return rec(240,fields)
def P(banco, seq, mov, nn, venc, valor, aceite, codmora, mora, coddesc, ddesc, desc, seu, protesto):
    nd=(nn+dv_unicred('01'+nn)).ljust(11,'0')
    return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,'P'),(16,mov),(18,'01234'),(23,'5'),(24,z(12345,12)),(36,'6'),
        (37,'0'),(38,nd),(57,'01'),(63,a('NF1001-1',15)),(78,venc),(86,z(valor,15)),(107,'N'),(109,aceite),(110,'02012025'),
        (118,codmora),(127,z(mora,15)),(142,coddesc),(143,ddesc),(151,z(desc,15)),(181,z(0,15)),(196,a(seu,25)),
        (221,protesto),(228,'09'),(230,'0'*10)])
def Q(banco, seq, mov, pessoa, doc, nome, tipo_aval, aval_doc, aval_nome):
    return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,'Q'),(16,mov),(18,pessoa),(19,z(doc,15)),(34,a(nome,40)),
        (74,a('Rua das Flores 100 Sala 2',40)),(114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),
        (154,tipo_aval),(155,z(aval_doc,15)),(170,a(aval_nome,40))])
def R(banco, seq, mov, codigo, multa):
    return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,'R'),(16,mov),(66,codigo),(75,z(multa,15))])
def remessa240(arquivo, banco):
    segs=[P(banco,1,'01','0000000001','10032025',15000,'N','1',0,'0','00000000',0,'TIT-1','300'),
          Q(banco,2,'01','1',52998224725,NOME240,'0',0,''),
          P(banco,4,'01','0000027518','20032025',15000,'A','2',33,'1','15032025',500,'TIT-27518','105'),
          Q(banco,5,'01','2',11444777000161,'Mercado Boa Vista Ltda','2',11222333000181,'Avalista SA'),
          R(banco,6,'01','1',300),
          P(banco,7,'02','0000000003','05042025',99900,'N','1',0,'0','00000000',0,'TIT-3','300'),
          Q(banco,8,'02','1',52998224725,NOME240,'1',52998224725,'Maria Souza'),
          R(banco,9,'02','2',200)]
    lt=r240([(1,banco+'0001'),(8,'5'),(18,z(11,6)),(24,z(0,6)),(30,'0'*17),(47,'0'*69)])
    ft=r240([(1,banco+'9999'),(8,'9'),(18,'000001'),(24,z(13,6)),(30,'000000')])
    w(arquivo,segs+[lt,ft])
remessa240('unicredrs_remessa_240_segmentos.rem','091')

# --- Returns read by the common readers
def ret400(arquivo, banco, nome, nn_tam, danificados=False, conta=((30,'0012345'),(37,'6'))):
    h=rec(400,[(1,'02RETORNO01COBRANCA'),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,banco),(80,a(nome,15)),
               (95,'110325'),(109,z(7,5)),(380,'120325'),(395,'000001')])
    def det(seq, nn, code, venc, valor, recebido, credito, motivos):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(22,'001'),(26,'1234')]+list(conta)+[
            (38,a('TIT-'+str(int(nn)),25)),(71,nn.rjust(nn_tam,'0')),(109,code),(111,'110325'),(117,a('NF1001-1',10)),
            (147,venc),(153,z(valor,13)),(166,'091'),(169,'0001'),(176,z(150,13)),(189,z(0,13)),(215,z(0,13)),
            (228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(0,13)),(280,z(0,13)),(296,credito),(319,motivos),
            (395,z(seq,6))])
    d1=det(2,'1','06','100325',15000,15120,'120325','0015000000')
    d2=det(3,'27518','27','200325',20000,0,'000000','770812    ')
    d3=det(4,'3','11','050425',99900,0,'000000','          ')
    t=rec(400,[(1,'9'),(395,z(5,6))])
    w(arquivo,[h,d1,d2,d3,t])
    if danificados:
        w(arquivo.replace('.ret','_truncado.ret'),[h,d1,d2,d3[:200]])
        w(arquivo.replace('.ret','_valor_nao_numerico.ret'),[h,d1,d2[:160]+'X'+d2[161:],d3,t])
ret400('unicredrs_retorno_400.ret','091','UNICRED',10,danificados=True)

def ret240(arquivo, banco, codigo_benef):
    fh=r240([(1,banco+'00000'),(18,'2'),(19,'11222333000181'),(53,'01234'),(58,'5'),(59,codigo_benef),
             (73,a('LOJA EXEMPLO LTDA',30)),(143,'2'),(144,'11032025'),(158,z(7,6))])
    lh=r240([(1,banco+'0001'),(8,'1'),(9,'T')])
    def T(seq, code, nn, venc, valor, motivos):
        return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(39,'001'),(46,nn),(58,'1'),
                     (59,a('NF1001-1',15)),(74,venc),(82,z(valor,15)),(106,a('TIT-'+str(int(nn)),25)),
                     (199,z(150,15)),(214,motivos)])
    def U(seq, recebido):
        return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,'U'),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),
                     (63,z(0,15)),(78,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,'11032025'),(146,'12032025')])
    recs=[fh,lh,T(1,'03','0000000001','10032025',15000,'0145  99  '),U(2,0),
          T(3,'06','0000027518','20032025',20000,'00        '),U(4,20120)]
    w(arquivo,recs+[r240([(1,banco+'0001'),(8,'5')]),r240([(1,banco+'9999'),(8,'9')])])
ret240('unicredrs_retorno_240.ret','091',z(5678,14))

# --- UnicredSC: Bradesco's CNAB 400 detail under 237
def dv_sc(nn): return dv_unicred('09'+nn)
def det_sc(seq, nn, venc, valor, ocorr, esp, multa_flag, multa, msg1):
    return rec(400,[(1,'1'),(21,'0009'),(25,'0'),(26,'1234'),(30,'0012345'),(37,'6'),(38,a('TIT-'+str(int(nn)),25)),
        (63,'000'),(66,multa_flag),(67,z(multa,4)),(71,nn),(82,dv_sc(nn)),(83,z(0,10)),(93,'2'),(106,'2'),(109,ocorr),
        (111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'0'*8),(148,esp),(150,'N'),(151,'020125'),(157,'0000'),
        (161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),
        (235,a(NOME,40)),(275,a('RUA DAS FLORES 100',40)),(315,a(msg1,12)),(327,'80010000'),(335,a('CENTRO',20)),
        (355,a('CURITIBA',38)),(393,'PR'),(395,z(seq,6))])
sch=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'237'),
             (80,a('BRADESCO',15)),(95,'######'),(108,' MX'),(111,z(7,7)),(395,'000001')])
sc1=det_sc(2,'00000000001','100325',15000,'01','01','0',0,'')
sc2=det_sc(3,'00000000002','200325',20000,'01','02','2',250,'A')
scm=rec(400,[(1,'2'),(2,a('B',80)),(322,'0'*38),(367,'009'),(370,'01234'),(375,'0012345'),(382,'6'),
             (383,'00000000002'),(394,dv_sc('00000000002')),(395,z(4,6))])
sc3=det_sc(5,'00000000003','050425',99900,'02','DM','0',0,'')
w('unicredsc_remessa_400.rem',[sch,sc1,sc2,scm,sc3,rec(400,[(1,'9'),(395,z(6,6))])])
ret400('unicredsc_retorno_400.ret','237','BRADESCO',11)

# --- UnicredES returns: its own CNAB 400 positions and the common CNAB 240 reader's, moved
def es_ret400():
    h=rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,'136'),(80,a('UNICRED DO BRAS',15)),
               (95,'110325'),(101,z(7,7)),(108,z(5678,14)),(395,'000001')])
    def det(seq, nn, code, m, motivos, recebido):
        return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,'1234'),(23,z(12345,8)),(31,'6'),(46,nn.rjust(17,'0')),
            (109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,'100325'),(153,z(15000,13)),(166,'136'),(169,'0001'),
            (176,'120325'),(182,z(150,7)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(120,13)),
            (280,a('TIT-'+str(int(nn)),26)),(306,z(recebido,13)),(319,motivos),(327,m),(395,z(seq,6))])
    w('unicredes_retorno_400.ret',[h,det(2,'27518','06','00','  05A5  ',15120),det(3,'1','03','02','00000000',0),
        rec(400,[(1,'9'),(395,z(4,6))])])
es_ret400()
def es_ret240():
    fh=r240([(1,'13600000'),(18,'2'),(19,'11222333000181'),(53,'01234'),(58,'5'),(59,z(5678,14)),
             (73,a('LOJA EXEMPLO LTDA',30)),(143,'2'),(144,'11032025'),(158,z(7,6))])
    T=r240([(1,'1360001'),(8,'3'),(9,'00001'),(14,'T'),(16,'06'),(39,'0000000000000027518'),(58,'1'),
            (59,a('TIT-27518',15)),(74,'10032025'),(82,z(15000,15)),(199,z(150,15)),(214,'A5      ')])
    U=r240([(1,'1360001'),(8,'3'),(9,'00002'),(14,'U'),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
            (78,z(15120,15)),(108,'163'+'0'*12),(123,z(0,15)),(138,'11032025'),(146,'12032025')])
    w('unicredes_retorno_240.ret',[fh,r240([(1,'1360001'),(8,'1')]),T,U,r240([(1,'1360001'),(8,'5')]),r240([(1,'1369999'),(8,'9')])])
es_ret240()

# --- Sulcredi (322): its CNAB 240 return
def mod10(s):
    tot=0; p=2
    for ch in reversed(s):
        v=int(ch)*p; tot+=v//10+v%10; p=1 if p==2 else 2
    return str((10-tot%10)%10)
def sulcredi240():
    fh=r240([(1,'32200000'),(18,'2'),(19,'11222333000181'),(33,a('123',20)),(73,a('LOJA EXEMPLO LTDA',30)),
             (143,'2'),(144,'11032025'),(158,z(7,6))])
    def T(seq, code, nn, doc, motivos):
        return r240([(1,'3220001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(42,nn),(58,'1'),(59,a(doc,15)),
                     (74,'10032025'),(82,z(15000,15)),(106,a('TIT-'+str(int(nn)),25)),(199,z(150,15)),(214,motivos)])
    def U(seq, recebido):
        return r240([(1,'3220001'),(8,'3'),(9,z(seq,5)),(14,'U'),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
                     (78,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,'11032025'),(146,'00000000')])
    w('sulcredi_retorno_240.ret',[fh,r240([(1,'3220001'),(8,'1')]),U(1,999),T(2,'02','00000027518','','00        '),U(3,0),
        T(4,'03','00000000045','NF1001-1','0817      '),U(5,0),r240([(1,'3220001'),(8,'5')]),r240([(1,'3229999'),(8,'9')])])
sulcredi240()

if __name__=='__main__':
    print('sulcredi', mod10('0000123900000000045'), mod10('0000000900000000018'),
          barras('322',datetime.date(2025,3,10),10000,'01'+z('0000123900000000045'+mod10('0000123900000000045'),23)))
    print('dv 010000000001', dv_unicred('010000000001'), '010000027518', dv_unicred('010000027518'))
    nn='0000027518'
    print('unicredsc', dv_sc('00000000002'), barras('237',datetime.date(2025,3,10),10000,'1234'+'09'+'00000000002'+'0012345'+'0'))
    print('unicredrs', barras('091',datetime.date(2025,3,10),10000,'1234'+'0000123456'+nn+dv_unicred('01'+nn)))
