// Made the -lh1- fixtures of this folder with an LHA library written in Java
// (Debian's libjlha-java), an encoder independent of ours:
//   javac -cp /usr/share/java/jlha.jar MakeLh1.java
//   java -cp /usr/share/java/jlha.jar:. MakeLh1 INPUT ARCHIVE.lzh
// The archive holds one level-0 entry named "sample". Inputs: lh1_short.lzh
// from kShortText, lh1_long.lzh from MixedSample(190000, 7) (sample_data.h).
import java.io.FileInputStream;
import java.io.FileOutputStream;
import jp.gr.java_conf.dangan.util.lha.LhaHeader;
import jp.gr.java_conf.dangan.util.lha.LhaOutputStream;

public class MakeLh1 {
  public static void main(String[] args) throws Exception {
    byte[] data;
    try (FileInputStream in = new FileInputStream(args[0])) {
      data = in.readAllBytes();
    }
    LhaHeader header = new LhaHeader("sample", new java.util.Date(1262304000000L));
    header.setHeaderLevel(0);
    header.setCompressMethod("-lh1-");
    try (LhaOutputStream out = new LhaOutputStream(new FileOutputStream(args[1]))) {
      out.putNextEntry(header);
      out.write(data);
      out.closeEntry();
    }
  }
}
